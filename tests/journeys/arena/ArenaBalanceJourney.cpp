#include "game/features/battle/popups/DefeatPopup.h"
#include "game/features/battle/popups/PVPProtectChoice.h"
#include "journeys/arena/ArenaSteps.h"
#include "support/driver/BattleRoadSteps.h"
#include "support/driver/Journey.h"

namespace tarrowind {
namespace {

/// Teams that a player can bring to the arena: the one that opened it by beating the first boss, the road's team a
/// place later, the team of the middle of the road, and one grown and evolved for the later places.
const std::vector<std::vector<Hero>>& teams()
{
    static const std::vector<std::vector<Hero>> all{
        {{"rustyRain", 3}, {"lantern", 2}, {"pikeWarden", 2}, {"hedgeArcher", 1}},
        {{"rustyRain", 5}, {"lantern", 3}, {"reedWhisper", 2}, {"pikeWarden", 2}},
        {{"rustyRain", 10}, {"lantern", 7}, {"reedWhisper", 6}, {"greyHowl", 5}},
        {{"rustyRain_2", 15}, {"lantern_2", 15}, {"reedWhisper_2", 10}, {"greyHowl_2", 10}},
    };
    return all;
}

/// The arena's first layers for a player who casts no skill and plays no card, with a team, on a seed.
struct ArenaLayers : Journey, testing::WithParamInterface<std::tuple<int, int>> {
    ArenaLayers() { seedTheFights(game, std::get<1>(GetParam())); }

    /// Until the layer under way falls, which offers to hold it, or the team does.
    FoughtAlone fightLayer()
    {
        return fightAlone(
            game, [&] { return game.find<DefeatPopup>() || game.find<PVPProtectChoice>(); },
            [&] { return game.find<PVPProtectChoice>() != nullptr; });
    }
};

INSTANTIATE_TEST_SUITE_P(TeamsAndSeeds, ArenaLayers,
                         testing::Combine(testing::Range(0, static_cast<int>(teams().size())), testing::Range(1, 7)));

TEST_P(ArenaLayers, TheFirstTwoLayersLeaveTimeForASkillAndACard)
{
    // Time to pick a skill's target and trace its gesture, and to play the tarot card.
    constexpr double TIME_TO_ACT = 12;

    startWithTeam(game, teams().at(static_cast<std::size_t>(std::get<0>(GetParam()))));
    storeAMatch(game);
    askToEnter(game, "crownArena", proto::Currency::CurrencyCoins);
    waitForFight(game);
    const FoughtAlone first = fightLayer();
    EXPECT_GE(first.secondsToAct, TIME_TO_ACT) << "the first layer";
    if (!first.won)
        return;
    game.tap("continueButton");
    game.waitUntilGone<PVPProtectChoice>();
    waitForFight(game);
    const FoughtAlone second = fightLayer();
    EXPECT_GE(second.secondsToAct, TIME_TO_ACT) << "the second layer";
}

} // namespace
} // namespace tarrowind
