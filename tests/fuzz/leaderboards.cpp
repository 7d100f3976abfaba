// The leaderboards' replies: the boards dealt into their bands, and the wins kept on the device until the player has
// heard of them, then told and forgotten, within the game's bounds however many came.

#include "fuzz/Fuzz.h"
#include "fuzz/Game.h"
#include "game/features/leaderboards/LeaderBoardData.h"
#include "game/features/leaderboards/UntoldLeaderBoardWins.h"

namespace tarrowind {

namespace {

void read(const proto::BaseResp& reply)
{
    LeaderBoardData data;
    try {
        if (reply.respLeaderboardList && reply.respLeaderboardList->leaderboards)
            data.setCurrentData(*reply.respLeaderboardList->leaderboards);
        if (reply.respLeaderboardDataMonth && reply.respLeaderboardDataMonth->leaderboardMonth)
            data.setLastMonthData(*reply.respLeaderboardDataMonth->leaderboardMonth);
        if (reply.respLeaderboardDataWeek && reply.respLeaderboardDataWeek->leaderboardWeek)
            data.setLastWeekData(*reply.respLeaderboardDataWeek->leaderboardWeek);
    } catch (const std::runtime_error&) {
        // A reply that the game cannot apply is refused with the server-error popup.
        return;
    }
    for (const auto* board : {&data.monthlyData(), &data.weeklyData(), &data.lastMonthData(), &data.lastWeekData()}) {
        if (!*board)
            continue;
        for (const auto& slot : (*board)->slots())
            for (const auto& row : slot.children())
                require(row.position() >= 1, "places count from 1");
    }

    // As the fetch keeps them, and as its popups tell, credit and forget each.
    UntoldLeaderBoardWins::keepForItsFetch(data.winData());
    for (const auto& win : data.winData()) {
        UntoldLeaderBoardWins::settle(win);
        UntoldLeaderBoardWins::forget(win);
    }
    // Those that a later sync tells, as a reload would leave them.
    UntoldLeaderBoardWins::keep(data.winData());
    for (const auto& win : UntoldLeaderBoardWins::toTell())
        UntoldLeaderBoardWins::forget(win);
    require(UntoldLeaderBoardWins::toTell().empty(), "a win told and forgotten is no longer kept");
}

} // namespace

void fuzz(std::string_view input)
{
    applyReply(input, read);
}

} // namespace tarrowind
