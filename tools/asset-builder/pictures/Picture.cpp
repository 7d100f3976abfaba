/*
 * Turns a line of a sheet into SVG text: one picture, and another for each variant word on the
 * line. `readPicture` works out the size and origin, then lets the templates draw the content in a
 * scope that knows `w` and `h`. `readPictures` puts the name in front and passes copies of the
 * finished picture to `variantOf`, which wraps the drawing in a colour filter. Nothing is rendered
 * until `Picture::render` is called.
 */
#include "asset-builder/pictures/Picture.h"

#include "asset-builder/language/Expression.h"

#include <fmt/core.h>

#include <cmath>

namespace tarrowind::assetbuilder {
namespace {

/// Colour matrices that turn any picture into a variant of itself.
const std::map<std::string, std::string> VARIANT_COLORS = {
    {"pressed", ".68 0 0 0 0  0 .66 0 0 0  0 0 .72 0 0  0 0 0 1 0"},
    {"inactive", ".17 .33 .06 0 .04  .17 .33 .06 0 .04  .17 .33 .06 0 .07  0 0 0 1 0"},
};

bool isVariant(const Word& word)
{
    // `+pressed` has no key and arrives as a value, while in `+pressed=other` the plus is in the
    // key.
    return (word.key.empty() ? word.value : word.key).starts_with('+');
}

/// `+pressed` adds "-pressed" to the name; `+pressed=other` gives another.
Picture variantOf(Picture picture, const Word& word, const Variables& scope)
{
    const auto kind = (word.key.empty() ? word.value : word.key).substr(1);
    const auto colors = VARIANT_COLORS.find(kind);
    if (colors == VARIANT_COLORS.end())
        throw std::runtime_error("unknown variant +" + kind);

    picture.name = word.key.empty() ? picture.name + "-" + kind : interpolate(word.value, scope);
    // The last `</svg>` closes the root, and the first `>` ends its opening tag, so the group
    // encloses the whole drawing. Each matrix row weighs red, green, blue and alpha and adds a
    // constant: under "inactive", white gets a red of .17 + .33 + .06 + .04 = .60. The filter asks
    // for sRGB because SVG filters work in linear RGB by default.
    picture.svg.insert(picture.svg.rfind("</svg>"), "</g>");
    picture.svg.insert(picture.svg.find('>') + 1,
                       fmt::format(R"svg(<filter id="variant" color-interpolation-filters="sRGB">)svg"
                                   R"svg(<feColorMatrix values="{}"/></filter><g filter="url(#variant)">)svg",
                                   colors->second));
    return picture;
}

std::pair<double, double> readPair(const std::string& text, char separator)
{
    const auto numbers = split(text, separator);
    if (numbers.size() != 2)
        throw std::runtime_error("'" + text + "' is not a size");
    return {toNumber(numbers[0]), toNumber(numbers[1])};
}

} // namespace

std::string Picture::fingerprint() const
{
    return fmt::format("{} {}x{}@{},{} {}\n", name, width, height, originX, originY, svg);
}

Picture readPicture(const std::string& name, const Statement& line, size_t first, const Templates& templates, int scale)
{
    if (line.words.size() < first + 2)
        throw std::runtime_error("a picture needs a size and a template");
    // `100x60@50,30` splits into the size `100x60` and the origin `50,30`.
    const auto frame = split(line.scope->constantOr(interpolate(line.words[first].value, *line.scope)), '@');
    const auto [width, height] = readPair(frame[0], 'x');
    const bool hasOrigin = frame.size() > 1;
    const auto [left, top] = hasOrigin ? readPair(frame[1], ',') : std::pair(0.0, 0.0);

    // `w` and `h` are set in a scope of their own, in the sheet's units and not in scaled pixels.
    auto scope = std::make_shared<Variables>(line.scope);
    scope->set("w", toText(width));
    scope->set("h", toText(height));
    std::vector<Word> calls(line.words.begin() + static_cast<std::ptrdiff_t>(first) + 1, line.words.end());
    // The variant words are for `readPictures`; the templates must not get them.
    std::erase_if(calls, isVariant);

    // Only the pixel size and the origin are scaled; the view box keeps the sheet's units. At
    // scale 2, `100x60` gives 200x120 pixels, a view box of `0 0 100 60` and an origin at the
    // centre, 100,60. With `@10,20` the view box starts at -10,-20, so that 0,0 is the origin,
    // which lies at pixel 20,40.
    return {.name = name,
            .width = static_cast<int>(std::lround(width * scale)),
            .height = static_cast<int>(std::lround(height * scale)),
            .originX = (hasOrigin ? left : width / 2) * scale,
            .originY = (hasOrigin ? top : height / 2) * scale,
            .svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" )"
                               R"(stroke-linejoin="round" stroke-linecap="round">{}</svg>)",
                               -left, -top, width, height, templates.expand(calls, scope))};
}

std::vector<Picture> readPictures(const Statement& line, size_t first, const Templates& templates, int scale)
{
    return line.blame([&] {
        std::vector pictures = {readPicture(line.value(first), line, first + 1, templates, scale)};
        for (const auto& word : line.words) {
            // Each variant starts from a copy of the plain picture, so variants do not build on
            // one another.
            if (isVariant(word))
                pictures.push_back(variantOf(pictures.front(), word, *line.scope));
        }
        return pictures;
    });
}

} // namespace tarrowind::assetbuilder
