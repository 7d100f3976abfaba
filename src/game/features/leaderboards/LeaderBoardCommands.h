#pragma once

#include "engine/context/Command.h"
#include "game/features/leaderboards/LeaderBoardEvents.h"
#include "game/tasks/AsyncTask.h"

namespace tarrowind {

/// Fetches the four boards in three requests, hands them to the screen, then shows the wins one popup at a time.
class LeaderBoardCommand final : public Command {
public:
    void execute() override;

private:
    static constexpr int REPLY_COUNT = 3;

    void countReply();
    void showWin();

    std::shared_ptr<LeaderBoardData> _data = std::make_shared<LeaderBoardData>();
    int _replies = 0;
    std::size_t _winIndex = 0;
};

/// Credits a win's rewards to the local player; the server has credited them already.
class LeaderBoardClaimRewardCommand final : public Command {
public:
    void execute() override;

private:
    InjectEvent<LeaderBoardClaimRewardEvent> _event{*this};
};

/// Opens the details popup at once and fills it with the player that the server describes.
class LeaderBoardShowPlayerDetailsCommand final : public Command {
public:
    void execute() override;

private:
    InjectEvent<LeaderBoardPlayerSelectedEvent> _event{*this};
};

/// Keeps the wins that a sync has brought on the device, so that a game closed before the menu tells them still tells
/// them at its next start: the server sends each once.
class KeepSyncedLeaderBoardWinsCommand final : public Command {
public:
    void execute() override;
};

/// Shows the wins that came with the last sync, and those that a reload kept from being told, one popup at a time,
/// without claiming them.
class LeaderBoardWinPopUpAsyncTask final : public AsyncTask {
public:
    void execute() override;

private:
    void showNext();

    std::vector<proto::LeaderboardWinDataTO> _wins;
    std::size_t _next = 0;
};

} // namespace tarrowind
