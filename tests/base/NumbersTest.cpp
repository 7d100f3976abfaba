/*
 * Checks number conversions and number text at the values where plain casts and naive rounding go
 * wrong.
 */
#include "base/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarrowind {

TEST(Numbers, ConversionsAreDefinedForEveryReal)
{
    // Fractions are cut off first, then the whole wraps modulo 2^32: -2^32 + 1.5 becomes
    // -4294967294 and so 2. NaN and the infinities give 0.
    const std::pair<double, int> cases[] = {
        {2.9, 2},    {-2.9, -2},   {NaN, 0},         {INFINITE, 0},      {0x1p32 + 5, 5},
        {0x1p32, 0}, {-0x1p32, 0}, {0x1p32 - 1, -1}, {-0x1p32 + 1.5, 2}, {1e300, 0},
    };
    for (const auto& [real, whole] : cases)
        EXPECT_EQ(toInt(real), whole) << real;
    EXPECT_EQ(toUint(-1), 0xFFFFFFFFU);
    EXPECT_EQ(toInt64(1e300), INT64_MAX);
    EXPECT_EQ(roundHalfUp(2.5), 3);
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    // Adding 0.5 to this value rounds up to 1.0, so floor(x + 0.5) would give 1.
    EXPECT_EQ(roundHalfUp(0.49999999999999994), 0);
}

TEST(Numbers, TextIsShortestAndReadsBack)
{
    const std::pair<double, const char*> cases[] = {{4000, "4000"},  {0.1, "0.1"},   {-1.5, "-1.5"},
                                                    {1e21, "1e+21"}, {1e-7, "1e-7"}, {-INFINITE, "-Infinity"}};
    for (const auto& [real, text] : cases) {
        EXPECT_EQ(numberText(real), text);
        EXPECT_EQ(parseNumber(text), real);
    }
    EXPECT_EQ(parseNumber(" 0xFF "), 255);
    for (const char* bad : {"12px", "nan", "--1", "1.2.3", "-"})
        EXPECT_TRUE(std::isnan(parseNumber(bad))) << bad;
    EXPECT_EQ(fixedText(0.25, 1), "0.3");
    EXPECT_EQ(fixedText(2.5, 0), "3");
    // The nearest double to 1.005 lies just below it, so this is no tie, unlike 0.25.
    EXPECT_EQ(fixedText(1.005, 2), "1.00");
}

} // namespace tarrowind
