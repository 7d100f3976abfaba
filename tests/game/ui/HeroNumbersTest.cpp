/*
 * Checks two kinds of numbers shown for heroes: percentages filled into skill texts from a
 * formula, and the text and colour of stat differences.
 */
#include "game/features/team/info/SkillDescription.h"
#include "game/features/team/stats/Stat.h"

#include <gtest/gtest.h>

namespace tarrowind {

namespace {

TEST(SkillDescription, FillsPercentagesFromTheFormula)
{
    // A placeholder becomes 100 times its factor in the formula, rounded: 0.125 gives 12.5 and so
    // 13. The opening percent sign may be missing, case matters, and a name the formula lacks
    // gives 0, as does ownAttack even with a factor.
    const struct {
        const char* formula;
        const char* text;
        const char* filled;
    } cases[] = {
        {"targetCurrentHealth - 1.5 * ownCurrentAttack", "Hits for %ownCurrentAttack%%.", "Hits for 150%."},
        {"0.125 * ownCurrentAttack", "%ownCurrentAttack%%", "13%"},
        {"0.25 * targetMaxHealth + 2attack", "%attack%, %targetMaxHealth% and attack%", "200, 25 and 200"},
        {"0.25 * targetMaxHealth", "%targetmaxhealth% %ownMaxSpeed%", "0 0"},
        {"0.3 * ownAttack", "%ownAttack%", "0"},
        {"", "%health% of 50% more", "0 of 50% more"},
    };
    for (const auto& [formula, text, filled] : cases)
        EXPECT_EQ(SkillDescription::fillPercentages(text, formula), filled) << formula;
}

TEST(Stat, MoreIsAGainButForSpeed)
{
    // The order of STATS matters here: health has to be first and speed last.
    const Stat& health = STATS.front();
    const Stat& speed = STATS.back();
    // For speed less is better, so the colours swap. The colour follows the exact difference and
    // the text the rounded one: 0.03 reads +0.0 and still counts as worse.
    const struct {
        const Stat& stat;
        double difference;
        const char* text;
        std::uint32_t color;
    } cases[] = {
        {health, 20, "(+20)", Stat::DIFFERENCE_POSITIVE},
        {health, -20, "(-20)", Stat::DIFFERENCE_NEGATIVE},
        {health, 0, "(0)", Stat::DIFFERENCE_EQUAL},
        {speed, 1.2 - 1.5, "(-0.3)", Stat::DIFFERENCE_POSITIVE},
        {speed, 1.8 - 1.5, "(+0.3)", Stat::DIFFERENCE_NEGATIVE},
        {speed, 0.03, "(+0.0)", Stat::DIFFERENCE_NEGATIVE},
        {speed, 0, "(0.0)", Stat::DIFFERENCE_EQUAL},
    };
    for (const auto& [stat, difference, text, color] : cases) {
        EXPECT_EQ(stat.differenceText(difference), text);
        EXPECT_EQ(stat.differenceColor(difference), color) << text;
    }
}

} // namespace

} // namespace tarrowind
