/*
 * Edits a colour matrix in place, each adjustment acting on the result of those before it, and
 * builds glows and drop shadows as presets of one blur description.
 */
#include "engine/render/Filter.h"

#include <cmath>

namespace tarrowind {

void ColorMatrixFilter::adjustBrightness(double amount)
{
    for (std::size_t row = 0; row < _matrix.size(); row += COLUMNS)
        _matrix[row + OFFSET_COLUMN] += amount;
}

void ColorMatrixFilter::adjustSaturation(double amount)
{
    // Offsets are mixed along with the factors, so earlier brightness changes are carried through.
    for (int column = 0; column < COLUMNS; ++column) {
        double& red = _matrix[column];
        double& green = _matrix[COLUMNS + column];
        double& blue = _matrix[2 * COLUMNS + column];
        // Taken before any row is written, as the references alias the matrix. With amount -1 all
        // three rows become this value, hence grey.
        const double luma = 0.299 * red + 0.587 * green + 0.114 * blue;
        for (double* channel : {&red, &green, &blue})
            *channel += (*channel - luma) * amount;
    }
}

std::shared_ptr<BlurFilter> BlurFilter::createGlow(std::uint32_t color, double alpha, double blur, double resolution)
{
    return make<BlurFilter>(Blur{
        .blurX = blur, .blurY = blur, .isBackdrop = true, .color = color, .alpha = alpha, .resolution = resolution});
}

std::shared_ptr<BlurFilter> BlurFilter::createDropShadow(double distance, double angle, std::uint32_t color,
                                                         double alpha, double blur)
{
    auto shadow = createGlow(color, alpha, blur);
    // The angle is in radians: distance 4 at 0.785 moves the shadow about 2.83 along each axis.
    shadow->_blur.offsetX = std::cos(angle) * distance;
    shadow->_blur.offsetY = std::sin(angle) * distance;
    return shadow;
}

} // namespace tarrowind
