/*
 * Sorts the leaderboard ranks into one ladder per month and answers questions about a player's
 * honour from it. The constructor groups and sorts the rows once; after that every question goes
 * through ladderOf, which finds the month or throws, and most also through ranksAbove, which cuts
 * the ladder at the honour given. What lies below the cut has been reached, and an empty remainder
 * means the legend rank.
 */
#include "game/model/content/LeaderBoardRankData.h"

#include "game/core/Debug.h"
#include "game/model/content/GameContent.h"

#include <algorithm>

namespace tarrowind {

LeaderBoardRankData::LeaderBoardRankData(std::span<const proto::LeaderboardRankMonthTO> rows)
{
    for (const auto& row : rows)
        _ladders[row.month].push_back(*row.leaderboardRank);
    // The binary search in ranksAbove depends on this order. Ranks that need equal honour keep the
    // order of the rows.
    for (auto& [month, ladder] : _ladders)
        std::ranges::stable_sort(ladder, {}, &proto::LeaderboardRankTO::honourNeeded);
}

const proto::LeaderboardRankTO& LeaderBoardRankData::getRankForHonour(int honour, int month) const
{
    const auto& ladder = ladderOf(month);
    const auto reached = ladder.size() - ranksAbove(honour, month).size();
    // Honour below the first threshold reaches no rank, yet still yields the lowest one. With
    // thresholds 0, 100 and 200, honour 100 has reached two ranks and gets index 1. A ladder
    // exists only once a rank was pushed into it, so index 0 is there.
    return ladder[std::max<std::size_t>(reached, 1) - 1];
}

const proto::LeaderboardRankTO* LeaderBoardRankData::getNextRank(int honour, int month) const
{
    if (const auto above = ranksAbove(honour, month); !above.empty())
        return &above.front();
    Debug::logError("Tried to get next rank for Legend rank");
    return nullptr;
}

const proto::LeaderboardRankTO& LeaderBoardRankData::getNextRankWithBiggerRewards(int honour, int month) const
{
    const auto& current = getRankForHonour(honour, month).rewards;
    for (const auto& rank : ranksAbove(honour, month)) {
        // The same rewards in any order, each as often: asking only that each of the rank's rewards be among the
        // current ones, as long as the lists are as long, would take 5 gems twice for 5 gems and 3 coins, and pass
        // over a rank that pays otherwise.
        if (!std::ranges::is_permutation(rank.rewards, current))
            return rank;
    }
    Debug::logError("Tried to get next rewards for Legend rank or no rewards at all for month " +
                    std::to_string(month));
    return ladderOf(month).back();
}

bool LeaderBoardRankData::isLegendRank(int honour, int month) const
{
    return ranksAbove(honour, month).empty();
}

std::string LeaderBoardRankData::getRankIconForHonour(int honour, int month) const
{
    if (isLegendRank(honour, month))
        return "rankLegend";

    constexpr std::pair<std::size_t, const char*> ICONS[] = {
        {11, "rank40-50"}, {21, "rank30-39"}, {31, "rank20-29"}, {41, "rank10-19"}};
    const auto reached = ladderOf(month).size() - ranksAbove(honour, month).size();
    for (const auto& [most, icon] : ICONS) {
        // The first limit that is not exceeded decides, so the limits must rise. With 12 ranks
        // reached, 11 is too small and 21 fits, which gives "rank30-39".
        if (reached <= most)
            return icon;
    }
    return "rank1-9";
}

const LeaderBoardRankData::Ladder& LeaderBoardRankData::ladderOf(int month) const
{
    if (_ladders.empty())
        throw UnknownContentError("No data for leaderboard ranks!");
    const auto found = _ladders.find(month);
    if (found == _ladders.end())
        throw UnknownContentError("unknown leaderboard month " + std::to_string(month));
    return found->second;
}

std::span<const proto::LeaderboardRankTO> LeaderBoardRankData::ranksAbove(int honour, int month) const
{
    const auto& ladder = ladderOf(month);
    // The upper bound puts a rank whose threshold equals the honour among those reached.
    return {std::ranges::upper_bound(ladder, honour, {}, &proto::LeaderboardRankTO::honourNeeded), ladder.end()};
}

} // namespace tarrowind
