#include "base/Random.h"
#include "game/features/worldmap/WorldMap.h"
#include "journeys/battle/road/RoadFixture.h"
#include "platform/Platform.h"

namespace tarrowind {
namespace {

// scripts/screenshots puts these into docs/screenshots.
TEST_F(Journey, PosesForTheReadme)
{
    startEdited(game, "mid", [](auto& state) { state.profile->equippedTarotId = "theFool"; });
    game.tap("reedhaven");
    // Brings the boss's button out from behind the knight on his cliff.
    const auto map = game.find<WorldMap>();
    map->setMapPosition({map->cameraBounds().x - 110, map->cameraBounds().y + 75});
    game.runFor(3000);
    game.screenshot("readme-map");

    game.tap("button_team");
    game.runFor(1500);
    game.screenshot("readme-team");
    game.tap("close");

    tapMapLocation(game, "howlingWood");
    game.platform().random().setSeed(1);
    game.tap("attack");
    waitForFight(game);
    // The second wave, in full swing and with skills ready.
    game.runFor(20'400);
    game.screenshot("readme-battle");
}

} // namespace
} // namespace tarrowind
