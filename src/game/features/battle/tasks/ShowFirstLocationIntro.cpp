/*
 * Marks the intro as played if there is a player, and completes at once either way, so the chain
 * does not wait here.
 */
#include "game/features/battle/tasks/ShowFirstLocationIntro.h"

#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"

namespace tarrowind {

void ShowFirstLocationIntro::execute()
{
    if (auto* const player = AccountManager::instance().player())
        player->setCookie("theOldTowerIntro", "played");
    dispatchCompleteSignal();
}

} // namespace tarrowind
