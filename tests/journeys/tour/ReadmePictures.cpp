#include "journeys/road/RoadFixture.h"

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
    game.tap("attack");
    waitForFight(game);
    // The second wave, in full swing and with every skill ready.
    game.runFor(19'800);
    game.screenshot("readme-battle");
}

} // namespace
} // namespace tarrowind
