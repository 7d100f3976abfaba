/*
 * Keeps one table of typefaces and one language tag for the whole process, created on first use.
 * Nothing here locks them, so calls from several threads need ordering by the caller.
 */
#include "engine/text/Fonts.h"

#include <map>

namespace tarrowind {

namespace {

struct FontSettings {
    std::map<std::string, FontFace> faces{{"_sans", {"Roboto, Noto Sans, sans-serif"}},
                                          {"_serif", {"Noto Serif, serif"}}};
    std::string language = "en";
};

FontSettings& fontSettings()
{
    static FontSettings settings;
    return settings;
}

} // namespace

void Fonts::registerFont(const std::string& fontName, FontFace face)
{
    // Replaces an earlier face of that name, the built-in ones included.
    fontSettings().faces[fontName] = std::move(face);
}

FontFace Fonts::resolve(const FontDescription& description)
{
    const auto& faces = fontSettings().faces;
    const auto found = faces.find(description.fontName);
    // A copy, so that the description's flags don't stick to the registered face.
    FontFace face = found == faces.end() ? FontFace{description.fontName} : found->second;
    face.bold |= description.bold;
    face.italic |= description.italic;
    return face;
}

void Fonts::setLanguage(std::string tag)
{
    fontSettings().language = std::move(tag);
}

const std::string& Fonts::language()
{
    return fontSettings().language;
}

} // namespace tarrowind
