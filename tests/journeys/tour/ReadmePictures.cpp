#include "base/Random.h"
#include "journeys/battle/road/RoadFixture.h"
#include "platform/Platform.h"

namespace tarrowind {
namespace {

// scripts/screenshots puts these into docs/screenshots.
TEST_F(Journey, PosesForTheReadme)
{
    startEdited(game, "mid", [](auto& state) { state.profile->equippedTarotId = "theFool"; });
    game.tap("reedhaven");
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
