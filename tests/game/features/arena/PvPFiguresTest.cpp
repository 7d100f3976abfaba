/*
 * Checks two figures of the arena harvest: the gems a layer yields in a day, and the caption that
 * offers a share of them for reclaiming. Both are pure calculations, tried on tables of input and
 * expected result.
 */
#include "game/features/arena/harvest/DailyGems.h"
#include "game/features/arena/harvest/PVPLayerReclaimComponent.h"
#include "game/model/content/GameContent.h"
#include "proto/GameContent.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

namespace tarrowind {

namespace {

TEST(DailyGems, AreTheWidenedRateTimesADayRoundedDown)
{
    // 2.99 times 24 is 71.76 and gives 71. The last case depends on widening to double before
    // multiplying: the product is then about 99.999996, while in float it would round up to 100.
    const struct {
        float rate;
        int gems;
    } cases[] = {{2.5F, 60},
                 {2.99F, 71},
                 {0.25F, 6},
                 {0, 0},
                 // The float nearest 4.1666667 lies just below it, so the day falls short of 100.
                 {4.1666667F, 99}};
    for (const auto& [rate, gems] : cases)
        EXPECT_EQ(dailyGemsOf(proto::LayerTemplateTO{.gemProduceRatePerHour = rate}), gems) << rate;
    EXPECT_EQ(dailyGemsOf(proto::LayerTemplateTO{}), std::nullopt) << "no rate, no figure";
}

TEST(ReclaimCaption, NamesTheGemsOnlyWhenTheShareComesToOne)
{
    const GameFixture game;
    GameContent::instance().updateContent(GameFixture::sampleContent());
    // A share of 0.01 of 60 is 0.6, less than one gem, so no number is named. Without a total,
    // even the full share names none.
    const struct {
        std::optional<int> total;
        double value;
        std::string caption;
    } cases[] = {{60, 0.5, "Reclaim 30 gems"},
                 {60, 1, "Reclaim 60 gems"},
                 {60, 0.01, "Held before"},
                 {0, 0.7, "Held before"},
                 {{}, 1, "Held before"}};
    for (const auto& [total, value, caption] : cases)
        EXPECT_EQ(PVPLayerReclaimComponent::caption(total, value), caption) << value;
}

} // namespace

} // namespace tarrowind
