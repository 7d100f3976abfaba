#include "RoadFixture.h"
#include "base/Files.h"
#include "devserver/World.h"
#include "game/events/DialogueEvent.h"
#include "game/features/battle/popups/DefeatPopup.h"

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
        while (GameMonitor::currentSceneName == "BATTLE" && !game.find<DefeatPopup>()) {
            game.dispatch(DialogueEvent(DialogueEvent::SKIP_DIALOG));
            game.runFor(1000);
        }
        return GameMonitor::currentSceneName == "BATTLE_COMPLETE";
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

} // namespace
} // namespace tarrowind
