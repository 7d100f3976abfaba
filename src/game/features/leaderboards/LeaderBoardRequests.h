#pragma once

#include "game/rpc/AbstractRpcCommand.h"

namespace tarrowind {

/// The running month and week, and the wins that the server has just paid out.
class LeaderBoardRequestRPCCommand final : public AbstractRpcCommand {
public:
    proto::ReqRepType requestType() const override;
    proto::BaseReq buildReq() const override;
};

/// The final board of the month or the week before the current one, by the server's clock when it is sent.
class OldLeaderBoardRequestRPCCommand final : public AbstractRpcCommand {
public:
    /// The operations' own codes.
    static constexpr int MONTH = 1112;
    static constexpr int WEEK = 1113;

    explicit OldLeaderBoardRequestRPCCommand(int type) : _type(type) {}

    struct Period {
        int year = 0;
        /// The month from 1, or the week by `TimeUtil::getWeekOfTheYear`.
        int number = 0;

        bool operator==(const Period&) const = default;
    };
    /// The UTC month before the one at `time`.
    static Period lastMonthAt(double time);
    /// The week of the day a week before `time`, with that day's own year, even when its week began the year before.
    static Period lastWeekAt(double time);

    proto::ReqRepType requestType() const override;
    proto::BaseReq buildReq() const override;

private:
    int _type;
};

/// What others may see of a player: the profile with the teams.
class GetPlayerByAccountIdCommand final : public AbstractRpcCommand {
public:
    explicit GetPlayerByAccountIdCommand(std::string accountId) : _accountId(std::move(accountId)) {}

    proto::ReqRepType requestType() const override;
    proto::BaseReq buildReq() const override;

private:
    std::string _accountId;
};

} // namespace tarrowind
