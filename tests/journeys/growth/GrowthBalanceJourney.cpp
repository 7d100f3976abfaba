#include "base/Files.h"
#include "base/Random.h"
#include "devserver/World.h"
#include "platform/Platform.h"
#include "support/driver/BattleRoadSteps.h"
#include "support/driver/Journey.h"
#include "support/driver/SessionSteps.h"

namespace tarrowind {
namespace {

struct Hero {
    std::string refId;
    int level;
};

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
    GrowthBalance()
    {
        game.preparePlatform = [seed = std::get<1>(GetParam())](Platform& platform) {
            platform.random().setSeed(static_cast<unsigned>(seed));
        };
    }

    void startWith(const std::vector<Hero>& team)
    {
        const devserver::World world(executableDirectory() / "content");
        startEdited(game, "all", [&](proto::PlayerStateTO& state) {
            auto& profile = *state.profile;
            profile.cards.clear();
            profile.teamEntries = {{0, {}}};
            for (const auto& hero : team) {
                const int id = static_cast<int>(profile.cards.size()) + 1;
                profile.cards.push_back(world.makeCard(id, hero.refId, hero.level));
                profile.teamEntries.at(0).teamCardIds.push_back(id);
            }
        });
    }

    bool wins(const std::string& locationId) { return winsUnaided(game, locationId); }

    const Stage& stage() const { return road().at(static_cast<std::size_t>(std::get<0>(GetParam()))); }
};

INSTANTIATE_TEST_SUITE_P(PlacesAndSeeds, GrowthBalance,
                         testing::Combine(testing::Range(0, static_cast<int>(road().size())), testing::Range(1, 7)));

TEST_P(GrowthBalance, EachLaterPlaceFallsToTheTeamThatTheRoadGrowsByThen)
{
    startWith(stage().team);
    EXPECT_TRUE(wins(stage().locationId)) << stage().locationId;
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
