/*
 * Wires the leaderboards into the game: events to commands, views to mediators, the menu to its
 * id, and the announcement of wins to the steps of entering the menu. Nothing is shown or fetched
 * here; the entries take effect when their event, view or step comes up.
 */
#include "game/features/leaderboards/LeaderboardsFeature.h"

#include "engine/context/EventCommandMap.h"
#include "engine/context/MediatorMap.h"
#include "game/events/LoadingEvents.h"
#include "game/events/SceneEvents.h"
#include "game/features/leaderboards/LeaderBoardCommands.h"
#include "game/features/leaderboards/LeaderBoardMediators.h"
#include "game/shell/FeatureRegistry.h"
#include "game/shell/MenuEntrySteps.h"
#include "game/shell/MenuScreens.h"
#include "game/tasks/BatchCommand.h"

namespace tarrowind {

void registerLeaderboardsFeature(FeatureRegistry& registry)
{
    registry.commands.map<LeaderBoardCommand>(LeaderBoardEvent::REQUEST_LEADERBOARD);
    registry.commands.map<LeaderBoardClaimRewardCommand>(LeaderBoardClaimRewardEvent::CLAIM_REWARD);
    registry.commands.map<LeaderBoardShowPlayerDetailsCommand>(LeaderBoardPlayerSelectedEvent::PLAYER_SELECTED);
    // This event belongs to the player sync, not to the leaderboards, so wins are kept even if the
    // screen is never opened.
    registry.commands.map<KeepSyncedLeaderBoardWinsCommand>(PlayerSyncEvent::PLAYER_SYNCED);

    registry.mediators.map<LeaderBoardMenu, LeaderBoardMenuMediator>();
    registry.mediators.map<LeaderBoardBaseItemRenderer, LeaderBoardBaseItemMediator>();
    registry.mediators.map<LeaderBoardWinResultPopup, LeaderBoardWinResultPopUpMediator>();

    // Makes a new menu at each call, which therefore fetches its own boards; the menu data is not
    // used.
    registry.menuScreens.rows[MenuId::LEADERBOARD] = [](const MenuData&) { return make<LeaderBoardMenu>(); };

    // The task is made when the entry sequence is put together, not at registration, so each
    // sequence gets a fresh one.
    registry.menuEntry.add(MenuEntryStep::LeaderBoardWin, [](BatchCommand& sequence, const SceneTransferEvent&) {
        sequence.addTask(make<LeaderBoardWinPopUpAsyncTask>());
    });
}

} // namespace tarrowind
