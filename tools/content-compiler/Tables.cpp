/*
 * Computes the player levels, the daily rewards and the leaderboard ranks from short formulas. The
 * three tables don't depend on each other and keep no state. What varies comes in as an argument:
 * a sample week for the calendar and the cards for the legend rank.
 */
#include "content-compiler/Tables.h"

namespace tarrowind::contentcompiler {

using namespace proto;

namespace {

constexpr int LEVEL_COUNT = 50;
constexpr int CALENDAR_DAYS = 31;
constexpr int RANK_COUNT = 50;
constexpr int RANKS_PER_PRIZE = 10;

/// `step` counts from the lowest rank, which is 0 and wins nothing.
LeaderboardRankTO rankBand(int step)
{
    // Step 0 is rank "50" and needs no honour, step 1 is rank "49" and needs 12, and step 50 is
    // "Legend" and needs 5500.
    LeaderboardRankTO band{.honourNeeded = step * (10 + 2 * step),
                           .rankName = step == RANK_COUNT ? "Legend" : std::to_string(RANK_COUNT - step)};
    // Rounds up, so steps 1 to 10 give prize 1, step 11 gives prize 2 and step 0 gives none. Prize
    // 2 is 2000 coins and 50 gems.
    const int prize = (step + RANKS_PER_PRIZE - 1) / RANKS_PER_PRIZE;
    if (prize >= 1)
        band.rewards.push_back({.rewardType = LeaderboardRewardsType::LeaderboardReward_Coins, .amount = 1000 * prize});
    if (prize >= 2)
        band.rewards.push_back({.rewardType = LeaderboardRewardsType::LeaderboardReward_Gems, .amount = 25 * prize});
    return band;
}

} // namespace

List<PlayerLevelTemplateTO> playerLevels()
{
    // Level 1 is where players start, so it has no experience or rewards. Level 2 has a cap of 22
    // and needs 20 experience.
    List<PlayerLevelTemplateTO> levels{{.level = 1, .maxEnergyCap = 20}};
    for (int level = 2; level <= LEVEL_COUNT; ++level) {
        const int cap = 18 + 2 * level;
        levels.push_back({.level = level,
                          .maxEnergyCap = cap,
                          .levelXp = 5 * level * level,
                          .energyReward = cap,
                          .coinsReward = 100 * level,
                          .gemsReward = level % 5 == 0 ? 25 : 5});
    }
    return levels;
}

List<DailyRewardsTO> dailyCalendar(std::span<const DailyRewardsTO> week)
{
    List<DailyRewardsTO> days;
    // An empty week gives an empty calendar, and the test also keeps the division below from a
    // zero size.
    for (int index = 0; index < CALENDAR_DAYS && !week.empty(); ++index) {
        const int round = index / static_cast<int>(week.size());
        // Growth is counted from the sample amount and does not compound: 100 becomes 150 in the
        // second week, 200 in the third and 250 in the fourth.
        const auto grow = [round](int& amount) { amount += amount * round / 2; };

        DailyRewardsTO day = week[index % week.size()];
        day.id = index + 1;
        for (auto& reward : day.rewards) {
            // Cards and tarots keep their amount in every round.
            if (reward.type != DailyRewardsType::DailyReward_Card && reward.type != DailyRewardsType::DailyReward_Tarot)
                grow(reward.amount);
        }
        if (day.coinsCost)
            grow(*day.coinsCost);
        if (day.gemsCost)
            grow(*day.gemsCost);
        days.push_back(std::move(day));
    }
    return days;
}

List<LeaderboardRankMonthTO> rankBands(std::span<const Text> legendCards)
{
    List<LeaderboardRankMonthTO> bands;
    for (int month = 1; month <= 12; ++month) {
        for (int step = 0; step <= RANK_COUNT; ++step)
            bands.push_back({.month = month, .leaderboardRank = rankBand(step)});
        if (!legendCards.empty()) {
            // The last band added is the legend rank, the only one that wins a card. With 3 cards,
            // month 1 takes index 1 and month 3 index 0.
            bands.back().leaderboardRank->rewards.push_back(
                {.rewardType = LeaderboardRewardsType::LeaderboardReward_Card,
                 .rewardId = legendCards[month % legendCards.size()],
                 .amount = 1});
        }
    }
    return bands;
}

} // namespace tarrowind::contentcompiler
