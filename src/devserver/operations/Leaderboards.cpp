#include "base/Numbers.h"
#include "devserver/Presets.h"
#include "devserver/operations/Operations.h"

namespace tarrowind::devserver {

namespace {

/// How far back a finished board can be asked for.
constexpr int PAST_PERIODS = 60;

int honourIn(const proto::StoredAccount& account, const Period& period)
{
    for (const auto& honour : account.progress->honour) {
        if (Period{honour.monthly, honour.start} == period)
            return honour.points;
    }
    return 0;
}

/// A rival earns evenly through the period, the stronger ones much more; the period decides their luck.
int rivalHonour(int number, const Period& period, Time now)
{
    const double days = static_cast<double>(std::clamp(now, period.start, period.end()) - period.start) / DAY;
    const double luck = Random(period.start + number).between(0.8, 1.2);
    return toInt((number + 1) * (number + 1) * (days + 1) * luck / 2) + 1;
}

/// The honour at which each band of the period's month begins, lowest first.
std::vector<int> bandStarts(const World& world, const Period& period)
{
    const int month = Period::monthAt(period.start).number();
    std::vector<int> starts;
    for (const auto& band : world.content().leaderboardRankMonths) {
        if (band.month == month)
            starts.push_back(band.leaderboardRank->honourNeeded);
    }
    std::ranges::sort(starts);
    return starts;
}

/// The ranked players hold a month spread over its bands, a few in each, and a week a quarter of that, from the
/// period's first day, so that every band can be seen at any time.
int rankedHonour(int number, const Period& period, const std::vector<int>& starts)
{
    if (starts.empty())
        return 1;
    const auto band = static_cast<std::size_t>(number) % starts.size();
    const int low = starts[band];
    const int high = band + 1 < starts.size() ? starts[band + 1] : low + low / 5 + 100;
    const double target = low + (high - low) * Random(period.start * 31 + number).next();
    return std::max(1, toInt(target * (period.monthly ? 1 : 0.25)));
}

proto::LeaderboardDataTO boardOf(Call& call, const Period& period)
{
    const proto::ServerWorld& server = call.world.server();
    const proto::StoredAccount& own = call.player.account();
    proto::LeaderboardDataTO board{.slots = period.monthly ? server.monthlySlots : server.weeklySlots};

    for (int number = 0; number < rivalCount(call.world); ++number) {
        board.players.push_back({server.rivalNames[number], rivalHonour(number, period, call.player.now()),
                                 rivalLevel(number), rivalId(number)});
    }
    const std::vector<int> starts = bandStarts(call.world, period);
    for (int number = 0; number < rankedCount(call.world); ++number) {
        board.players.push_back({rankedName(call.world, number), rankedHonour(number, period, starts),
                                 rankedLevel(number), rankedId(number)});
    }
    for (const auto& account : call.store.all()) {
        const proto::PlayerProfileTO& profile = *account.progress->state->profile;
        if (const int honour = honourIn(account, period); honour > 0)
            board.players.push_back({profile.name.value_or(""), honour, profile.level.value_or(0), account.id});
    }
    std::ranges::stable_sort(board.players, std::greater{}, &proto::LeaderboardPlayerTO::honourPoints);

    const auto row = std::ranges::find(board.players, own.id, &proto::LeaderboardPlayerTO::accountId);
    if (row != board.players.end()) {
        board.playerPosition = static_cast<int>(row - board.players.begin());
        board.playerHonourPoints = row->honourPoints;
    }
    return board;
}

proto::List<proto::LeaderboardRewardTO> rankRewards(const World& world, int month, int honour)
{
    const proto::LeaderboardRankTO* reached = nullptr;
    for (const auto& band : world.content().leaderboardRankMonths) {
        const proto::LeaderboardRankTO& rank = *band.leaderboardRank;
        if (band.month == month && rank.honourNeeded <= honour &&
            (!reached || rank.honourNeeded > reached->honourNeeded))
            reached = &rank;
    }
    return reached ? reached->rewards : proto::List<proto::LeaderboardRewardTO>{};
}

/// The prize of the player's slot and, for a month, the rewards of the rank that was reached.
proto::LeaderboardWinDataTO resultOf(Call& call, const Period& period)
{
    const proto::LeaderboardDataTO board = boardOf(call, period);
    proto::LeaderboardWinDataTO win{.playerPosition = board.playerPosition.value() + 1,
                                    .playerHonourPoints = board.playerHonourPoints.value(),
                                    .year = period.year()};
    (period.monthly ? win.month : win.week) = period.number();
    if (period.monthly)
        win.leaderboardReward = rankRewards(call.world, period.number(), win.playerHonourPoints);

    int lastPlace = 0;
    for (int slot = 0; slot < std::ssize(board.slots) && lastPlace < win.playerPosition; ++slot) {
        lastPlace += board.slots[slot].places;
        if (win.playerPosition <= lastPlace && board.slots[slot].leaderboardReward) {
            win.slotPosition = slot;
            win.leaderboardReward.push_back(*board.slots[slot].leaderboardReward);
        }
    }
    return win;
}

void payPrize(Player& player, proto::LeaderboardRewardTO& prize)
{
    using enum proto::LeaderboardRewardsType;
    const int amount = prize.amount.value_or(0);
    switch (prize.rewardType.value()) {
    case LeaderboardReward_Card: prize.generatedId = player.grantCard(prize.rewardId.value()).id; break;
    case LeaderboardReward_Resource: player.addResource(prize.rewardId.value(), amount); break;
    case LeaderboardReward_Coins: player.addCoins(amount); break;
    case LeaderboardReward_Gems: player.addGems(amount); break;
    }
}

/// The game names a week that spans New Year by either year.
std::optional<Period> findPast(Period period, int year, int number)
{
    for (int back = 0; back < PAST_PERIODS; ++back) {
        period = period.previous();
        if (period.number() == number && (period.year() == year || Period::monthAt(period.end() - 1).year() == year))
            return period;
    }
    return std::nullopt;
}

} // namespace

proto::List<proto::LeaderboardWinDataTO> settleLeaderboards(Call& call)
{
    proto::List<proto::LeaderboardWinDataTO> wins;
    for (auto& honour : call.player.progress().honour) {
        const Period period{honour.monthly, honour.start};
        if (honour.points <= 0 || call.player.now() < period.end() || std::exchange(honour.settled, true))
            continue;
        proto::LeaderboardWinDataTO win = resultOf(call, period);
        for (auto& prize : win.leaderboardReward)
            payPrize(call.player, prize);
        if (!win.leaderboardReward.empty())
            wins.push_back(std::move(win));
    }
    return wins;
}

void listLeaderboards(Call& call)
{
    call.reply.respLeaderboardList.emplace().leaderboards =
        proto::LeaderboardsTO{.monthly = boardOf(call, Period::monthAt(call.player.now())),
                              .weekly = boardOf(call, Period::weekAt(call.player.now())),
                              .leaderboardWins = settleLeaderboards(call)};
}

void listPastMonth(Call& call)
{
    const auto& request = *call.request.reqLeaderboardDataMonth;
    if (const auto month = findPast(Period::monthAt(call.player.now()), request.year, request.month))
        call.reply.respLeaderboardDataMonth.emplace().leaderboardMonth = boardOf(call, *month);
}

void listPastWeek(Call& call)
{
    const auto& request = *call.request.reqLeaderboardDataWeek;
    if (const auto week = findPast(Period::weekAt(call.player.now()), request.year, request.week))
        call.reply.respLeaderboardDataWeek.emplace().leaderboardWeek = boardOf(call, *week);
}

} // namespace tarrowind::devserver
