#pragma once

#include "proto/Leaderboards.h"

#include <optional>
#include <string>
#include <vector>

namespace tarrowind {

/// One row of a board.
class LeaderBoardPlayer {
public:
    LeaderBoardPlayer(const proto::LeaderboardPlayerTO& player, int position, unsigned slotIndex)
        : _name(player.name), _position(position), _honourPoints(player.honourPoints), _slotIndex(slotIndex),
          _level(static_cast<unsigned>(std::max(player.level, 0))), _accountId(player.accountId)
    {
    }

    const std::string& name() const { return _name; }
    /// From 1.
    int position() const { return _position; }
    int honourPoints() const { return _honourPoints; }
    /// The band that the row falls in, from 0.
    unsigned slotIndex() const { return _slotIndex; }
    unsigned level() const { return _level; }
    const std::string& accountId() const { return _accountId; }

private:
    std::string _name;
    int _position;
    int _honourPoints;
    unsigned _slotIndex;
    unsigned _level;
    std::string _accountId;
};

/// A band of places that share a prize, with its rows. The list's header and footer of the band show its slot.
class LeaderBoardSlotData {
public:
    LeaderBoardSlotData(proto::LeaderboardSlotsTO slot, unsigned slotIndex, std::vector<LeaderBoardPlayer> children)
        : _slot(std::move(slot)), _slotIndex(slotIndex), _children(std::move(children))
    {
    }

    const proto::LeaderboardSlotsTO& slot() const { return _slot; }
    unsigned slotIndex() const { return _slotIndex; }
    const std::vector<LeaderBoardPlayer>& children() const { return _children; }

private:
    proto::LeaderboardSlotsTO _slot;
    unsigned _slotIndex;
    std::vector<LeaderBoardPlayer> _children;
};

/// One board: its players dealt into its bands in order, places counted from 1.
class LeaderBoardPeriodData {
public:
    static constexpr int PERIOD_WEEKLY = 1;
    static constexpr int PERIOD_MONTHLY = 2;
    /// Last week or last month.
    static constexpr int PERIOD_COMPLETED = 3;

    LeaderBoardPeriodData(const proto::LeaderboardDataTO& board, int period);

    int period() const { return _period; }
    /// -1 when the server sent none.
    int playerPosition() const { return _playerPosition; }
    int playerHonourPoints() const { return _playerHonourPoints; }
    const std::vector<LeaderBoardSlotData>& slots() const { return _slots; }
    bool hasPlayers() const { return _hasPlayers; }

private:
    int _period;
    int _playerPosition;
    int _playerHonourPoints;
    std::vector<LeaderBoardSlotData> _slots;
    bool _hasPlayers;
};

/// What one fetch brought: the running month and week, the last finished ones, and the wins to hand out.
class LeaderBoardData {
public:
    void setCurrentData(const proto::LeaderboardsTO& boards);
    void setLastMonthData(const proto::LeaderboardDataTO& board);
    void setLastWeekData(const proto::LeaderboardDataTO& board);

    /// Empty only until the fetch has its first reply.
    const std::optional<LeaderBoardPeriodData>& monthlyData() const { return _monthly; }
    const std::optional<LeaderBoardPeriodData>& weeklyData() const { return _weekly; }
    /// Empty when the server had no such board.
    const std::optional<LeaderBoardPeriodData>& lastMonthData() const { return _lastMonth; }
    const std::optional<LeaderBoardPeriodData>& lastWeekData() const { return _lastWeek; }
    const std::vector<proto::LeaderboardWinDataTO>& winData() const { return _wins; }

private:
    std::optional<LeaderBoardPeriodData> _monthly;
    std::optional<LeaderBoardPeriodData> _weekly;
    std::optional<LeaderBoardPeriodData> _lastMonth;
    std::optional<LeaderBoardPeriodData> _lastWeek;
    std::vector<proto::LeaderboardWinDataTO> _wins;
};

} // namespace tarrowind
