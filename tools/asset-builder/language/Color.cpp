/*
 * Reads hash-sign colours into channels from 0 to 1 and writes them back in the long form, so #f80
 * returns as #ff8800.
 */
#include "asset-builder/language/Color.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tarrowind::assetbuilder {

Color Color::parse(const std::string& text)
{
    const size_t size = text.size();
    const bool isShort = size == 4 || size == 5;
    if (!text.starts_with('#') || !(isShort || size == 7 || size == 9) ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        throw std::runtime_error("'" + text + "' is not a colour");

    const auto channel = [&](size_t index) {
        const size_t digits = isShort ? 1 : 2;
        const size_t start = 1 + index * digits;
        // One digit over 15 equals the same digit doubled over 255: 8 / 15 is 0x88 / 255. Where
        // the text ends before the fourth channel, alpha is 1.
        return start < size ? std::stoi(text.substr(start, digits), nullptr, 16) / (isShort ? 15.0 : 255.0) : 1.0;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

std::string Color::text() const
{
    // Mixing with a share outside 0 to 1 can push a channel out of range; without the clamp it
    // would take more than two digits or a minus sign.
    const auto byte = [](double channel) { return std::lround(std::clamp(channel, 0.0, 1.0) * 255); };
    const auto opaque = fmt::format("#{:02x}{:02x}{:02x}", byte(red), byte(green), byte(blue));
    return alpha < 1 ? fmt::format("{}{:02x}", opaque, byte(alpha)) : opaque;
}

} // namespace tarrowind::assetbuilder
