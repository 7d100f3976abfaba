#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace tarrowind {

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double INFINITE = std::numeric_limits<double>::infinity();

/// Equality under which NaN equals NaN, for "has this value changed?".
constexpr bool sameNumber(double a, double b)
{
    return a == b || (a != a && b != b);
}

/// Truncates towards zero and wraps at 32 bits; NaN and the infinities give 0.
std::int32_t toInt(double value);
std::uint32_t toUint(double value);

/// Adds two numbers from outside, wrapping at 32 bits where a plain sum would be undefined.
constexpr std::int32_t wrappingSum(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

/// Truncates towards zero and saturates; NaN gives 0.
std::int64_t toInt64(double value);

/// To the nearest whole number, halves upward: 2.5 gives 3 and -2.5 gives -2.
double roundHalfUp(double value);

/// The shortest text that reads back as the same number: "4000", "0.1", "1e+21", "NaN", "Infinity".
std::string numberText(double value);

/// The number with exactly `decimals` decimals, halves away from zero.
std::string fixedText(double value, int decimals);

/// The decimal or "0x" number that is the whole text, blanks aside. An empty text gives 0, any other NaN.
double parseNumber(std::string_view text);

} // namespace tarrowind
