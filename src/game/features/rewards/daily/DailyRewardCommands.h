#pragma once

#include "engine/context/Command.h"
#include "game/events/DailyRewardAvailabilityEvent.h"
#include "game/features/rewards/daily/DailyRewardEvents.h"
#include "game/rpc/AbstractRpcCommand.h"
#include "game/tasks/AsyncTask.h"

namespace tarrowind {

class GamePlayer;

/// Checks whether today's reward can be claimed, and answers.
class DailyRewardAvailabilityCommand final : public Command {
public:
    void execute() override;
};

/// Gives the calendar its days, with today's or the next one marked.
class CalendarDataRequestCommand final : public Command {
public:
    void execute() override;

    static std::vector<DailyRewardCalendarData> calendar(bool available, int claimedCount);
};

/// Asks the server to settle today's gamble.
class DailyRewardGambleCommand final : public AsyncTask {
public:
    void execute() override;
};

/// Claims today's reward, pays the stake of a gamble and hands out the rewards, twice after a won gamble.
class ClaimDailyRewardCommand final : public AsyncTask {
public:
    void execute() override;

private:
    void apply(const proto::BaseResp& reply);

    InjectEvent<DailyRewardClaimEvent> _event{*this};
    /// The player who claimed: one that a reload has replaced meanwhile takes the reply harmlessly.
    std::shared_ptr<GamePlayer> _player;
};

class DailyRewardGambleRequestCommand final : public AbstractRpcCommand {
public:
    proto::ReqRepType requestType() const override;
    proto::BaseReq buildReq() const override;
};

class DailyRewardClaimedCommand final : public AbstractRpcCommand {
public:
    explicit DailyRewardClaimedCommand(bool hasGambled) : _hasGambled(hasGambled) {}

    proto::ReqRepType requestType() const override;
    proto::BaseReq buildReq() const override;

private:
    bool _hasGambled;
};

} // namespace tarrowind
