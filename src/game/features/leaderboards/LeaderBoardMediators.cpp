/*
 * Translates between the leaderboard views and the context: view events become context events that
 * start commands, and arriving boards go to the menu. The views therefore need not know the
 * commands.
 */
#include "game/features/leaderboards/LeaderBoardMediators.h"

#include "game/features/leaderboards/LeaderBoardEvents.h"

namespace tarrowind {

void LeaderBoardMenuMediator::initialize()
{
    addViewListener(LeaderBoardMenu::REQUEST_LEADERBOARD_DATA,
                    [this](const Event&) { dispatch(LeaderBoardEvent(LeaderBoardEvent::REQUEST_LEADERBOARD)); });
    // Runs for the first fetch and for one after a period's end alike; the menu tells them apart
    // itself.
    addContextListener(LeaderBoardEvent::NEW_LEADERBOARD_DATA, [this](const LeaderBoardEvent& event) {
        view().leaderBoardDataReceived(event.leaderBoardData);
    });
}

void LeaderBoardBaseItemMediator::initialize()
{
    addViewListener(LeaderBoardBaseItemRenderer::SELECTED, [this](const LeaderBoardRowEvent& event) {
        // The event takes its own copy of the row's player.
        dispatch(LeaderBoardPlayerSelectedEvent(LeaderBoardPlayerSelectedEvent::PLAYER_SELECTED, event.player));
    });
}

void LeaderBoardWinResultPopUpMediator::initialize()
{
    addViewListener(LeaderBoardWinResultPopup::CLAIM_REWARD, [this](const LeaderBoardWinClaimEvent& event) {
        dispatch(LeaderBoardClaimRewardEvent(LeaderBoardClaimRewardEvent::CLAIM_REWARD, event.winData));
    });
}

} // namespace tarrowind
