/*
 * Enters one location, fights until the scene changes, then compares game and server.
 */
#include "support/driver/BattleRoadSteps.h"
#include "support/driver/Journey.h"

namespace tarrowind {

TEST_F(Journey, RoadSmoke)
{
    game.start("mid");
    enterLocation(game, "theOldTower");
    fightUntilScene(game);
    game.expectInSyncWithServer();
}

} // namespace tarrowind
