#pragma once

#include "proto/Leaderboards.h"

#include <map>
#include <span>

namespace tarrowind {

/// The honour ladder of each month (1 to 12), whose top is the legend rank. Asking about a month
/// that has no ladder throws `UnknownContentError`.
class LeaderBoardRankData {
public:
    LeaderBoardRankData() = default;
    explicit LeaderBoardRankData(std::span<const proto::LeaderboardRankMonthTO> rows);

    const proto::LeaderboardRankTO& getRankForHonour(int honour, int month) const;
    /// Null, and reported, at the legend rank.
    const proto::LeaderboardRankTO* getNextRank(int honour, int month) const;
    /// The legend rank, and reported, when no higher rank pays differently.
    const proto::LeaderboardRankTO& getNextRankWithBiggerRewards(int honour, int month) const;
    bool isLegendRank(int honour, int month) const;
    /// The name of the banner's icon in the lobby pack.
    std::string getRankIconForHonour(int honour, int month) const;

private:
    using Ladder = std::vector<proto::LeaderboardRankTO>;

    const Ladder& ladderOf(int month) const;
    std::span<const proto::LeaderboardRankTO> ranksAbove(int honour, int month) const;

    std::map<int, Ladder> _ladders;
};

} // namespace tarrowind
