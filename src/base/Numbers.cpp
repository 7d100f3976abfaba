/*
 * Converts doubles to integers and text, and text to doubles, with a defined result for NaN,
 * infinities and values out of range. `toInt` rests on `toUint`, and `fixedText` hands what is not
 * finite to `numberText`. Nothing here keeps state.
 */
#include "base/Numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace tarrowind {

// The step through a signed 64-bit integer gives negative values a defined wrap: -1.5 becomes -1,
// then 4294967295. 2^32 + 5 leaves 5.
std::uint32_t toUint(double value)
{
    // Below 2^32 the remainder is the value itself, and a conversion is far cheaper than fmod, which the
    // particles' curves would otherwise pay for on every step.
    if (std::fabs(value) < 0x1p32)
        return static_cast<std::uint32_t>(static_cast<std::int64_t>(value));
    if (!std::isfinite(value))
        return 0;
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(value, 0x1p32)));
}

std::int32_t toInt(double value)
{
    return static_cast<std::int32_t>(toUint(value));
}

std::int64_t toInt64(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is one above the largest result, which has no exact double itself; a cast from here on
    // would be undefined.
    if (value >= 0x1p63)
        return std::numeric_limits<std::int64_t>::max();
    if (value <= -0x1p63)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

double roundHalfUp(double value)
{
    const double below = std::floor(value);
    // Adding 0.5 before the floor would round the sum: 0.49999999999999994 would give 1, here it
    // gives 0.
    return value - below >= 0.5 ? below + 1 : below;
}

std::string numberText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0)
        return "0";

    const bool plain = std::abs(value) >= 1e-6 && std::abs(value) < 1e21;
    char buffer[64];
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, format).ptr);
    // `to_chars` writes at least two exponent digits: 1e-7 comes as `1e-07` and loses the zero.
    if (const auto padding = text.find("e-0"); padding != std::string::npos)
        text.erase(padding + 2, 1);
    return text;
}

std::string fixedText(double value, int decimals)
{
    if (!std::isfinite(value))
        return numberText(value);

    // Formatting sends an exact half to the even side. Only an odd multiple of 2^-(decimals + 1) is one.
    double size = std::abs(value);
    // 2.5 without decimals scales to 5, which is odd, so the next double up is formatted and gives
    // 3; 0.125 with two decimals gives 0.13 likewise.
    if (std::fmod(std::ldexp(size, decimals + 1), 2) == 1)
        size = std::nextafter(size, INFINITE);
    return fmt::format("{}{:.{}f}", value < 0 ? "-" : "", size, decimals);
}

double parseNumber(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return 0;
    text = text.substr(first, text.find_last_not_of(BLANKS) - first + 1);

    const double sign = text.starts_with('-') ? -1 : 1;
    if (text.starts_with('-') || text.starts_with('+'))
        text.remove_prefix(1);
    if (text == "Infinity")
        return sign * INFINITE;

    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    if (hexadecimal)
        text.remove_prefix(2);
    const auto allowed = hexadecimal ? "0123456789abcdefABCDEF" : "0123456789.eE+-";
    // `from_chars` would itself take a minus, `inf` and `nan`; this refuses `--5` and such words.
    if (text.starts_with('-') || text.find_first_not_of(allowed) != std::string_view::npos)
        return NaN;

    double value = 0;
    const char* end = text.data() + text.size();
    const auto result =
        std::from_chars(text.data(), end, value, hexadecimal ? std::chars_format::hex : std::chars_format::general);
    // Text left over, as in `1.2.3`, or no digits at all, as in `-` or `0x`, gives NaN.
    return result.ec == std::errc() && result.ptr == end ? sign * value : NaN;
}

} // namespace tarrowind
