/*
 * Carries the feature's messages: the mediators dispatch the requests, the registered commands act
 * on them, and the fetched boards travel back to the menu in the same event type that asked for
 * them. Payloads are owned by the event or shared with it, so none refers to the view that raised
 * it.
 */
#pragma once

#include "base/Event.h"
#include "game/features/leaderboards/LeaderBoardData.h"

#include <memory>

namespace tarrowind {

struct LeaderBoardEvent : Event {
    /// Fetch the boards.
    static constexpr EventType<LeaderBoardEvent> REQUEST_LEADERBOARD{"LeaderBoardEvent.REQUEST_LEADERBOARD"};
    /// A fetch is complete.
    static constexpr EventType<LeaderBoardEvent> NEW_LEADERBOARD_DATA{"LeaderBoardEvent.NEW_LEADERBOARD_DATA"};

    // A request carries no boards, so the data defaults to null.
    explicit LeaderBoardEvent(EventType<LeaderBoardEvent> type, std::shared_ptr<const LeaderBoardData> data = {})
        : Event(type), leaderBoardData(std::move(data))
    {
    }

    // Shared and const: listeners read the one set of boards without copying it.
    std::shared_ptr<const LeaderBoardData> leaderBoardData;
};

/// Credit a win's rewards to the player.
struct LeaderBoardClaimRewardEvent : Event {
    static constexpr EventType<LeaderBoardClaimRewardEvent> CLAIM_REWARD{"LeaderBoardClaimRewardEvent.CLAIM_REWARD"};

    LeaderBoardClaimRewardEvent(EventType<LeaderBoardClaimRewardEvent> type, proto::LeaderboardWinDataTO winData)
        : Event(type), winData(std::move(winData))
    {
    }

    // Held by value, so it does not depend on the popup's own record.
    proto::LeaderboardWinDataTO winData;
};

/// Show a ranked player's teams.
struct LeaderBoardPlayerSelectedEvent : Event {
    static constexpr EventType<LeaderBoardPlayerSelectedEvent> PLAYER_SELECTED{
        "LeaderBoardPlayerSelectedEvent.PLAYER_SELECTED"};

    LeaderBoardPlayerSelectedEvent(EventType<LeaderBoardPlayerSelectedEvent> type, LeaderBoardPlayer playerData)
        : Event(type), playerData(std::move(playerData))
    {
    }

    LeaderBoardPlayer playerData;
};

} // namespace tarrowind
