/*
 * Turns the server's board records into the bands and rows that the screens read. The constructor
 * deals the players into bands in the order sent, and the setters build a new board in place of
 * the one held, so a later call replaces and does not merge.
 */
#include "game/features/leaderboards/LeaderBoardData.h"

#include <algorithm>

namespace tarrowind {

// The server counts the player's place from 0: a 4 becomes 5, and an absent one becomes -1.
LeaderBoardPeriodData::LeaderBoardPeriodData(const proto::LeaderboardDataTO& board, int period)
    : _period(period), _playerPosition(board.playerPosition ? *board.playerPosition + 1 : -1),
      _playerHonourPoints(board.playerHonourPoints.value_or(-1)), _hasPlayers(!board.players.empty())
{
    // Positions run on across bands: bands of 1 and 2 places over 5 players give 1, then 2 and 3,
    // and the last two players get no row.
    int position = 0;
    auto next = board.players.begin();
    for (const proto::LeaderboardSlotsTO& slot : board.slots) {
        const auto index = static_cast<unsigned>(_slots.size());
        const auto places = static_cast<std::ptrdiff_t>(std::max(slot.places, 0));
        // A band larger than the players left takes what remains, and later bands stay in the list
        // without rows.
        const auto end = next + std::min(places, board.players.end() - next);
        std::vector<LeaderBoardPlayer> rows;
        for (; next != end; ++next)
            rows.emplace_back(*next, ++position, index);
        _slots.emplace_back(slot, index, std::move(rows));
    }
}

void LeaderBoardData::setCurrentData(const proto::LeaderboardsTO& boards)
{
    _monthly.emplace(*boards.monthly, LeaderBoardPeriodData::PERIOD_MONTHLY);
    _weekly.emplace(*boards.weekly, LeaderBoardPeriodData::PERIOD_WEEKLY);
    _wins.assign(boards.leaderboardWins.begin(), boards.leaderboardWins.end());
}

void LeaderBoardData::setLastMonthData(const proto::LeaderboardDataTO& board)
{
    _lastMonth.emplace(board, LeaderBoardPeriodData::PERIOD_COMPLETED);
}

void LeaderBoardData::setLastWeekData(const proto::LeaderboardDataTO& board)
{
    _lastWeek.emplace(board, LeaderBoardPeriodData::PERIOD_COMPLETED);
}

} // namespace tarrowind
