/*
 * Gives the road tests a player with exact stamina and gems, a reader for posted usage events, and
 * the steps that leave the victory scene. The helpers work on the Driver passed to them and keep
 * no state of their own.
 */
#pragma once

#include "devserver/DevServer.h"
#include "game/clocks/GameClock.h"
#include "game/core/GameMonitor.h"
#include "game/features/battle/BattleService.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/model/player/GamePlayer.h"
#include "proto/Account.h"
#include "support/driver/BattleRoadSteps.h"
#include "support/driver/BattleSteps.h"
#include "support/driver/Journey.h"
#include "support/driver/MapSteps.h"
#include "support/driver/SessionSteps.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace tarrowind {

/// The "mid" player with so much stamina and so many gems.
inline void startWith(Driver& game, int stamina, int gems)
{
    constexpr std::int64_t MILLISECONDS_PER_POINT = 120'000;
    const auto now = game.server().now();
    startEdited(game, "mid", [&](proto::PlayerStateTO& state) {
        // Ten points become a last harvest 1,200,000 ms, or twenty minutes, before the server's
        // present time.
        state.profile->energy->lastHarvestTime = now - stamina * MILLISECONDS_PER_POINT;
        state.profile->gems = gems;
    });
}

/// The bodies of the usage events of that name.
inline std::vector<std::string> usageEvents(Driver& game, const std::string& name)
{
    // Gives events that are still waiting the time to be posted.
    game.runFor(500);
    std::vector<std::string> bodies;
    for (const auto& post : game.host().posts()) {
        // The closing quote is part of the search, so a longer name that merely starts the same
        // does not match.
        if (post.body.find("\"eventName\":\"" + name + '"') != std::string::npos)
            bodies.push_back(post.body);
    }
    return bodies;
}

/// Turns the victory scene to its last page.
inline void seeAllRewards(Driver& game)
{
    if (game.shows("Next"))
        game.tap("confirm");
    game.waitFor("Close");
    game.runFor(1000);
}

inline void closeVictoryScene(Driver& game)
{
    // The same button turns the page and closes the scene, so the last page must be showing before
    // the tap.
    seeAllRewards(game);
    game.tap("confirm");
    game.waitForScene("GAME_MENU");
}

} // namespace tarrowind
