/*
 * Builds the requests for the running boards, for a finished month or week, and for one player's
 * profile. Each command names its operation and adds its own part to the request that the base
 * class begins. The finished periods are worked out from the server's clock in UTC, not from the
 * device's.
 */
#include "game/features/leaderboards/LeaderBoardRequests.h"

#include "game/clocks/GameClock.h"
#include "game/model/TimeUtil.h"
#include "proto/Operations.h"

#include <chrono>

namespace tarrowind {

namespace {

// Takes milliseconds since the Unix epoch and rounds down to the day, so 23:59 still belongs to
// the day that is ending.
std::chrono::year_month_day utcDateOf(double time)
{
    const std::chrono::sys_time<std::chrono::milliseconds> instant{
        std::chrono::milliseconds(static_cast<std::int64_t>(time))};
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(instant));
}

} // namespace

proto::ReqRepType LeaderBoardRequestRPCCommand::requestType() const
{
    return proto::ReqRepType::LeaderboardList;
}

proto::BaseReq LeaderBoardRequestRPCCommand::buildReq() const
{
    auto request = AbstractRpcCommand::buildReq();
    request.reqLeaderboardList = proto::ReqLeaderboardList{};
    return request;
}

OldLeaderBoardRequestRPCCommand::Period OldLeaderBoardRequestRPCCommand::lastMonthAt(double time)
{
    const auto date = utcDateOf(time);
    const int year = static_cast<int>(date.year());
    const auto month = static_cast<int>(static_cast<unsigned>(date.month()));
    // In January the month before is December of the year before: January 2024 gives {2023, 12},
    // and March 2024 gives {2024, 2}.
    return month == 1 ? Period{year - 1, 12} : Period{year, month - 1};
}

OldLeaderBoardRequestRPCCommand::Period OldLeaderBoardRequestRPCCommand::lastWeekAt(double time)
{
    // Going back seven days settles the turn of the year without a special case: 3 January 2024
    // leads to 27 December 2023, and both the year and the week number are taken from that day.
    const double weekBefore = time - 7 * TimeUtil::ONE_DAY;
    return {static_cast<int>(utcDateOf(weekBefore).year()), TimeUtil::getWeekOfTheYear(weekBefore)};
}

proto::ReqRepType OldLeaderBoardRequestRPCCommand::requestType() const
{
    // The code is cast as it stands, so MONTH and WEEK must equal the protocol's values.
    return static_cast<proto::ReqRepType>(_type);
}

proto::BaseReq OldLeaderBoardRequestRPCCommand::buildReq() const
{
    auto request = AbstractRpcCommand::buildReq();
    // Read while the request is built, so a command made before midnight and built after it asks
    // by the new date.
    const double now = GameClock::instance().serverTime();
    if (_type == MONTH) {
        const Period month = lastMonthAt(now);
        request.reqLeaderboardDataMonth = proto::ReqOldLeaderboardDataMonth{.year = month.year, .month = month.number};
    } else {
        const Period week = lastWeekAt(now);
        request.reqLeaderboardDataWeek = proto::ReqOldLeaderboardDataWeek{.year = week.year, .week = week.number};
    }
    return request;
}

proto::ReqRepType GetPlayerByAccountIdCommand::requestType() const
{
    return proto::ReqRepType::GetPlayerByAccountId;
}

proto::BaseReq GetPlayerByAccountIdCommand::buildReq() const
{
    auto request = AbstractRpcCommand::buildReq();
    request.reqGetPlayerByAccountId = proto::ReqGetPlayerByAccountId{.accountId = _accountId};
    return request;
}

} // namespace tarrowind
