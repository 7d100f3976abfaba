/*
 * Darkens a colour by scaling its red, green and blue by the same factor.
 */
#pragma once

#include "base/Numbers.h"
#include "game/utils/MathUtil.h"

#include <cmath>

namespace tarrowind {

/// Arithmetic on 0xRRGGBB colours.
struct ColorUtil {
    static std::uint32_t darkenColor(std::uint32_t color, double percent)
    {
        // NaN leaves the colour as it is, and 100 or more gives black. At 25 percent the factor is
        // 0.75, so a channel of 0x80 becomes 0x60.
        const double factor = 1 - (std::isnan(percent) ? 0 : MathUtil::fClamp(percent, 0, 100)) / 100;
        const auto channel = [&](int shift) { return toUint(roundHalfUp((color >> shift & 0xFF) * factor)) << shift; };
        return channel(16) | channel(8) | channel(0);
    }
};

} // namespace tarrowind
