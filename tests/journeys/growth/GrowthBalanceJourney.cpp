#include "support/driver/BattleRoadSteps.h"
#include "support/driver/Journey.h"

namespace tarrowind {
namespace {

/// A team that the road can give by a location, and that location.
struct Stage {
    std::string locationId;
    std::vector<Hero> team;
};

/// The heroes that the road has given by each of its later places, enchanted and evolved with what it has paid.
const std::vector<Stage>& road()
{
    static const std::vector<Stage> stages{
        {"sunspire", {{"rustyRain_2", 10}, {"lantern_2", 10}, {"reedWhisper", 10}, {"greyHowl", 10}}},
        {"cinderPits", {{"rustyRain_2", 15}, {"lantern_2", 15}, {"reedWhisper_2", 10}, {"greyHowl_2", 10}}},
        {"owlsReach", {{"rustyRain_3", 10}, {"lantern_3", 10}, {"reedWhisper_2", 15}, {"greyHowl_2", 15}}},
        {"winterThrone", {{"rustyRain_3", 20}, {"lantern_3", 20}, {"reedWhisper_2", 15}, {"greyHowl_3", 20}}},
    };
    return stages;
}

/// The sample world's later places, for a player who casts no skill and plays no tarot card, on a seed.
struct GrowthBalance : Journey, testing::WithParamInterface<std::tuple<int, int>> {
    GrowthBalance() { seedTheFights(game, std::get<1>(GetParam())); }

    void startWith(const std::vector<Hero>& team) { startWithTeam(game, team); }

    bool wins(const std::string& locationId) { return winsUnaided(game, locationId); }

    const Stage& stage() const { return road().at(static_cast<std::size_t>(std::get<0>(GetParam()))); }
};

INSTANTIATE_TEST_SUITE_P(PlacesAndSeeds, GrowthBalance,
                         testing::Combine(testing::Range(0, static_cast<int>(road().size())), testing::Range(1, 7)));

TEST_P(GrowthBalance, EachLaterPlaceFallsToTheTeamThatTheRoadGrowsByThenAndLeavesTimeToCastSkills)
{
    // As on the first places: time to trace a gesture, pick its targets and see it land, and then some.
    constexpr double TIME_TO_ACT = 15;

    startWith(stage().team);
    const FoughtAlone fought = fightAlone(game, stage().locationId);
    EXPECT_TRUE(fought.won) << stage().locationId;
    EXPECT_GE(fought.secondsToAct, TIME_TO_ACT) << stage().locationId;
}

/// The same from the second of these places on, against the team of the place before.
struct GrowthBalanceOfTheNext : GrowthBalance {};

INSTANTIATE_TEST_SUITE_P(PlacesAndSeeds, GrowthBalanceOfTheNext,
                         testing::Combine(testing::Range(1, static_cast<int>(road().size())), testing::Range(1, 7)));

TEST_P(GrowthBalanceOfTheNext, EachLaterPlaceBeatsTheTeamThatWonThePlaceBeforeIt)
{
    startWith(road().at(static_cast<std::size_t>(std::get<0>(GetParam()) - 1)).team);
    EXPECT_FALSE(wins(stage().locationId)) << stage().locationId;
}

} // namespace
} // namespace tarrowind
