#include "RoadFixture.h"
#include "base/Files.h"
#include "devserver/World.h"
#include "game/events/DialogueEvent.h"
#include "game/features/battle/popups/DefeatPopup.h"
#include "platform/Platform.h"

namespace tarrowind {
namespace {

/// The sample world's difficulty, for a player who casts no skill and plays no tarot card.
struct Balance : Journey {
    /// The team is Rusty Rain and these heroes, all of level 1.
    void startBeforeTheBoss(const std::vector<std::string>& companions)
    {
        const devserver::World world(executableDirectory() / "content");
        startEdited(game, "mid", [&](proto::PlayerStateTO& state) {
            auto& profile = *state.profile;
            profile.cards = {world.makeCard(1, "rustyRain", 1)};
            profile.teamEntries.at(0).teamCardIds = {1};
            for (const auto& hero : companions) {
                const int id = static_cast<int>(profile.cards.size()) + 1;
                profile.cards.push_back(world.makeCard(id, hero, 1));
                profile.teamEntries.at(0).teamCardIds.push_back(id);
            }
        });
    }

    bool wins(const std::string& locationId)
    {
        enterLocation(game, locationId);
        while (GameMonitor::currentSceneName() == "BATTLE" && !game.find<DefeatPopup>()) {
            game.dispatch(DialogueEvent(DialogueEvent::SKIP_DIALOG));
            game.runFor(1000);
        }
        return GameMonitor::currentSceneName() == "BATTLE_COMPLETE";
    }
};

TEST_F(Balance, RainAloneWinsTheFirstBattlesAndEarnsAnEnchantment)
{
    game.start("new");
    for (const char* const location : {"theOldTower", "ghastlands1"}) {
        ASSERT_TRUE(wins(location)) << location;
        game.restart();
    }
    EXPECT_TRUE(game.player().hasEnoughResources(game.profile().getTeamLeader()->getEnchantmentCosts()));
    EXPECT_TRUE(wins("ghastlands2"));
}

TEST_F(Balance, TheFirstBossBeatsTwoHeroes)
{
    startBeforeTheBoss({"lantern"});
    EXPECT_FALSE(wins("ghastlands4"));
}

TEST_F(Balance, TheFirstBossFallsToTheFourWhoCanBeFoundBeforeIt)
{
    startBeforeTheBoss({"lantern", "pikeWarden", "hedgeArcher"});
    EXPECT_TRUE(wins("ghastlands4"));
}

/// A team that the road gives by a location, and that location.
struct Stage {
    std::string locationId;
    std::vector<Hero> team;
};

/// The first places, and the team of a newcomer who has won each place before once and spent the dust of those
/// wins on enchantments. The first boss asks for a fourth hero, which takes a few more tries to find.
const std::vector<Stage>& firstRoad()
{
    static const std::vector<Stage> stages{
        {"theOldTower", {{"rustyRain", 1}}},
        {"ghastlands1", {{"rustyRain", 1}, {"lantern", 1}}},
        {"ghastlands2", {{"rustyRain", 2}, {"lantern", 1}}},
        {"ghastlands3", {{"rustyRain", 3}, {"lantern", 1}, {"pikeWarden", 1}}},
        {"ghastlands4", {{"rustyRain", 3}, {"lantern", 2}, {"pikeWarden", 2}, {"hedgeArcher", 1}}},
        {"reedhaven", {{"rustyRain", 4}, {"lantern", 3}, {"reedWhisper", 1}, {"pikeWarden", 2}}},
        {"howlingWood", {{"rustyRain", 5}, {"lantern", 3}, {"reedWhisper", 2}, {"pikeWarden", 2}}},
    };
    return stages;
}

/// The first places for a player who casts no skill, on a seed.
struct FirstRoad : Journey, testing::WithParamInterface<std::tuple<int, int>> {
    FirstRoad() { seedTheFights(game, std::get<1>(GetParam())); }

    void startWith(const std::vector<Hero>& team) { startWithTeam(game, team); }

    FoughtAlone fight(const std::string& locationId) { return fightAlone(game, locationId); }

    std::size_t place() const { return static_cast<std::size_t>(std::get<0>(GetParam())); }
};

INSTANTIATE_TEST_SUITE_P(PlacesAndSeeds, FirstRoad,
                         testing::Combine(testing::Range(0, static_cast<int>(firstRoad().size())),
                                          testing::Range(1, 7)));

TEST_P(FirstRoad, EachPlaceFallsToTheTeamOfTheRoadAndLeavesTimeToCastSkills)
{
    // Time to trace a gesture, pick its targets and see it land, and then some.
    constexpr double TIME_TO_ACT = 15;

    const Stage& stage = firstRoad().at(place());
    startWith(stage.team);
    const FoughtAlone fought = fight(stage.locationId);
    EXPECT_TRUE(fought.won) << stage.locationId;
    EXPECT_GE(fought.secondsToAct, TIME_TO_ACT) << stage.locationId;
}

/// The same from the second place on, with the team of the place before.
struct FirstRoadOfTheNext : FirstRoad {};

INSTANTIATE_TEST_SUITE_P(PlacesAndSeeds, FirstRoadOfTheNext,
                         testing::Combine(testing::Range(1, static_cast<int>(firstRoad().size())),
                                          testing::Range(1, 7)));

TEST_P(FirstRoadOfTheNext, EachPlaceIsHarderThanThePlaceBeforeForTheTeamThatWonIt)
{
    const Stage& before = firstRoad().at(place() - 1);
    const std::string& here = firstRoad().at(place()).locationId;
    startWith(before.team);
    const FoughtAlone there = fight(before.locationId);
    game.restart();
    const FoughtAlone next = fight(here);
    EXPECT_TRUE(!next.won || next.healthLeft < there.healthLeft || next.seconds > there.seconds)
        << here << " is won in " << next.seconds << " s with " << next.healthLeft << " of the team's health left, "
        << before.locationId << " in " << there.seconds << " s with " << there.healthLeft;
}

} // namespace
} // namespace tarrowind
