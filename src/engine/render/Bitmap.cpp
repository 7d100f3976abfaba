/*
 * Fills, converts and reads bitmaps whose colour bytes are stored already multiplied by alpha. A
 * filled bitmap is first written with straight alpha and then goes through the same conversion as
 * loaded images.
 */
#include "engine/render/Bitmap.h"

#include "base/Numbers.h"

#include <algorithm>
#include <stdexcept>

namespace tarrowind {

Bitmap Bitmap::filled(int width, int height, std::uint32_t color, double alpha)
{
    const std::uint8_t pixel[] = {std::uint8_t(color >> 16), std::uint8_t(color >> 8), std::uint8_t(color),
                                  std::uint8_t(toInt(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5))};
    // Widening before the multiplication keeps large sizes from overflowing int.
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * BYTES_PER_PIXEL)};
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i)
        bitmap.pixels[i] = pixel[i % BYTES_PER_PIXEL];
    bitmap.premultiply();
    return bitmap;
}

// Call it once per bitmap, as a second pass would darken translucent pixels again.
void Bitmap::premultiply()
{
    std::uint8_t* const end = pixels.data() + pixels.size();
    for (std::uint8_t* pixel = pixels.data(); end - pixel >= BYTES_PER_PIXEL; pixel += BYTES_PER_PIXEL) {
        const unsigned alpha = pixel[3];
        if (alpha == 255)
            continue;
        // Adding 127 rounds to the nearest: 201 at alpha 128 gives 101, where plain division would
        // give 100.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
}

std::uint32_t Bitmap::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw std::out_of_range("Pixel outside the bitmap");
    // The checked access also throws when the buffer is shorter than the width and height promise.
    const std::uint8_t* bytes = &pixels.at((std::size_t(y) * width + x) * BYTES_PER_PIXEL);
    return std::uint32_t(bytes[3]) << 24 | bytes[0] << 16 | bytes[1] << 8 | bytes[2];
}

} // namespace tarrowind
