#pragma once

#include <cstdint>
#include <vector>

namespace tarrowind {

/// Pixels in memory: rows from the top, four bytes each (red, green, blue, alpha), alpha premultiplied.
/// A plain value, so a worker may build one.
struct Bitmap {
    static constexpr int BYTES_PER_PIXEL = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// `color` is 0xRRGGBB.
    static Bitmap filled(int width, int height, std::uint32_t color, double alpha = 1);

    /// Converts pixels that came from an image file, whose alpha is straight.
    void premultiply();

    /// The pixel as 0xAARRGGBB. Throws outside the bitmap.
    std::uint32_t pixel(int x, int y) const;
};

} // namespace tarrowind
