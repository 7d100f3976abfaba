#pragma once

#include "engine/text/Fonts.h"

namespace tarrowind {

/// The typefaces behind the game's seven font names. `scripts/setup` installs them.
struct EmbeddedAssetsLib {
    static void registerFonts()
    {
        registerFamily("Roboto", "Roboto");
        registerFamily("Frontenac", "Vollkorn");
        Fonts::registerFont("World", {.family = "Noto Sans"});
    }

private:
    static void registerFamily(const std::string& name, const std::string& family)
    {
        Fonts::registerFont(name, {.family = family});
        Fonts::registerFont(name + "-Bold", {.family = family, .bold = true});
        Fonts::registerFont(name + "-Italic", {.family = family, .italic = true});
    }
};

} // namespace tarrowind
