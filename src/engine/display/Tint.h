#pragma once

#include <cstdint>

namespace tarrowind {

/// A colour (0xRRGGBB) and an opacity that a picture is multiplied by.
struct Tint {
    static constexpr std::uint32_t WHITE = 0xFFFFFF;

    std::uint32_t color = WHITE;
    double alpha = 1;

    friend bool operator==(const Tint&, const Tint&) = default;
};

} // namespace tarrowind
