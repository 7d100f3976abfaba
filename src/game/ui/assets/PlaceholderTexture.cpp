#include "game/ui/assets/PlaceholderTexture.h"

#include "base/Numbers.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace tarrowind {
namespace {

/// Writes black text onto an opaque bitmap.
void stampText(Bitmap& bitmap, const TextLayout::Picture& text)
{
    constexpr int ALPHA_SHIFT = 24;
    constexpr int COLOR_BYTES = 3;
    const int left = toInt(text.origin.x);
    const int top = toInt(text.origin.y);
    // Both loops cover only the overlap of text and square. Text starting at row -5 is read from
    // its row 5 on, and what sticks out is cut off.
    for (int y = std::max(top, 0); y < std::min(top + text.bitmap.height, bitmap.height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + text.bitmap.width, bitmap.width); ++x) {
            // Black adds no colour, so blending only scales the square down: coverage 55 leaves
            // 200, and 255 * 200 / 255 = 200. The fourth byte stays untouched.
            const auto uncovered = 255 - (text.bitmap.pixel(x - left, y - top) >> ALPHA_SHIFT);
            auto* const pixel = &bitmap.pixels[(std::size_t(y) * bitmap.width + x) * Bitmap::BYTES_PER_PIXEL];
            for (int i = 0; i < COLOR_BYTES; ++i)
                pixel[i] = static_cast<std::uint8_t>(pixel[i] * uncovered / 255);
        }
    }
}

} // namespace

std::shared_ptr<Texture> makePlaceholderTexture(std::string_view name)
{
    constexpr int SIDE = 128;
    constexpr std::uint32_t MAGENTA = 0xFF00FF;
    constexpr double FONT_SIZE = 25;

    const TextLayout label({{std::string(name), {.size = FONT_SIZE}}},
                           {.width = SIDE, .wordWrap = true, .align = TextAlign::Center});
    Bitmap bitmap = Bitmap::filled(SIDE, SIDE, MAGENTA);
    stampText(bitmap, label.rasterize(1));
    return Texture::fromBitmap(std::move(bitmap));
}

} // namespace tarrowind
