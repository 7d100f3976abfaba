#pragma once

#include "engine/text/TextFormat.h"

namespace tarrowind {

/// The game's fonts: a body and a title family in English, and "World" for both in any other language.
struct FontHelper {
    static constexpr char WORLD_FONT[] = "World";

    /// Chooses by the signed-in player's language. Until then the fonts are the English ones.
    static void init();
    static void init(const std::string& language);
    static bool isEnglishFont();

    static std::string ROBOTO() { return nameFor("Roboto"); }
    static std::string ROBOTO_BOLD() { return nameFor("Roboto-Bold"); }
    static std::string ROBOTO_ITALIC() { return nameFor("Roboto-Italic"); }
    static std::string FRONTENAC() { return nameFor("Frontenac"); }
    static std::string FRONTENAC_BOLD() { return nameFor("Frontenac-Bold"); }
    static std::string FRONTENAC_ITALIC() { return nameFor("Frontenac-Italic"); }

    static FontDescription ROBOTO_DESC() { return {ROBOTO()}; }
    static FontDescription ROBOTO_BOLD_DESC() { return {.fontName = ROBOTO_BOLD(), .bold = true}; }
    static FontDescription ROBOTO_ITALIC_DESC() { return {.fontName = ROBOTO_ITALIC(), .italic = isEnglishFont()}; }
    static FontDescription FRONTENAC_DESC() { return {FRONTENAC()}; }
    static FontDescription FRONTENAC_BOLD_DESC() { return {.fontName = FRONTENAC_BOLD(), .bold = true}; }
    static FontDescription FRONTENAC_ITALIC_DESC()
    {
        return {.fontName = FRONTENAC_ITALIC(), .italic = isEnglishFont()};
    }

    /// For texts in any script, whatever the player's language. It is italic.
    static FontDescription WORLD_FONT_DESC();
    /// The same upright, for what shows before the player is known.
    static FontDescription uprightWorldFont();

private:
    static std::string nameFor(const char* englishName) { return isEnglishFont() ? englishName : WORLD_FONT; }
};

} // namespace tarrowind
