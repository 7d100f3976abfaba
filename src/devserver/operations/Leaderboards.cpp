#include "base/Numbers.h"
#include "devserver/Presets.h"
#include "devserver/operations/Operations.h"

#include <map>
#include <unordered_map>
#include <unordered_set>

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

/// Where the band of the ranked players numbered so in `starts` begins and ends.
std::pair<int, int> bandOf(std::size_t band, const std::vector<int>& starts)
{
    const int low = starts[band];
    return {low, band + 1 < starts.size() ? starts[band + 1] : low + low / 5 + 100};
}

/// A ranked player's honour in the period, for a month's `target`.
int rankedShare(double target, const Period& period)
{
    return std::max(1, toInt(target * (period.monthly ? 1 : 0.25)));
}

/// The ranked players hold a month spread over its bands, a few in each, and a week a quarter of that, from the
/// period's first day, so that every band can be seen at any time.
int rankedHonour(int number, const Period& period, const std::vector<int>& starts)
{
    if (starts.empty())
        return 1;
    const auto [low, high] = bandOf(static_cast<std::size_t>(number) % starts.size(), starts);
    return rankedShare(low + (high - low) * Random(period.start * 31 + number).next(), period);
}

/// How many ranked players hold at least `honour` in the period. A band's players hold from its start up to the next
/// band's, so only those of the bands in which `honour` falls are weighed one by one.
int rankedAtLeast(const World& world, int honour, const Period& period, const std::vector<int>& starts)
{
    const int count = rankedCount(world);
    if (starts.empty())
        return rankedHonour(0, period, starts) >= honour ? count : 0;
    const int bands = static_cast<int>(starts.size());
    int atLeast = 0;
    for (int band = 0; band < std::min(bands, count); ++band) {
        const auto [low, high] = bandOf(static_cast<std::size_t>(band), starts);
        if (rankedShare(low, period) >= honour) {
            atLeast += (count - band + bands - 1) / bands;
        } else if (rankedShare(high, period) >= honour) {
            for (int number = band; number < count; number += bands)
                atLeast += rankedHonour(number, period, starts) >= honour ? 1 : 0;
        }
    }
    return atLeast;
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

/// Where the player stands on a finished board, and with how much honour.
struct Standing {
    int position = 0;
    int honour = 0;
};

/// The honour that an account holds in a period, as the board lists it.
struct AccountHonour {
    std::string accountId;
    int points = 0;
};

/// A period as a key: its start, and whether it is a month.
Time keyOf(const Period& period)
{
    return period.start * 2 + (period.monthly ? 1 : 0);
}

/// Every account that `boardOf` would list on each of `periods`, in the store's order: an account's first row of a
/// period decides, and it is listed when that holds some honour. One walk of the accounts' rows for all the periods.
std::unordered_map<Time, std::vector<AccountHonour>> accountsOn(Call& call, const std::vector<Period>& periods)
{
    std::unordered_map<Time, std::vector<AccountHonour>> boards;
    for (const Period& period : periods)
        boards.try_emplace(keyOf(period));
    for (const auto& account : call.store.all()) {
        std::unordered_set<Time> seen;
        for (const auto& honour : account.progress->honour) {
            const Time key = keyOf({honour.monthly, honour.start});
            const auto board = boards.find(key);
            if (board != boards.end() && seen.insert(key).second && honour.points > 0)
                board->second.push_back({account.id, honour.points});
        }
    }
    return boards;
}

/// The player's place on the finished board of `period`, counted rather than sorted: the board lists the rivals, the
/// ranked players and then `accounts`, and sorts them by honour, highest first, keeping that order among equals. So
/// the player comes after every row of more honour, and after every row of as much that is listed earlier.
std::optional<Standing> standingOn(Call& call, const Period& period, const std::vector<AccountHonour>& accounts,
                                   const std::vector<int>& starts)
{
    const auto own = std::ranges::find(accounts, call.player.account().id, &AccountHonour::accountId);
    if (own == accounts.end())
        return std::nullopt;
    Standing standing{.honour = own->points};
    for (int number = 0; number < rivalCount(call.world); ++number)
        standing.position += rivalHonour(number, period, call.player.now()) >= standing.honour ? 1 : 0;
    standing.position += rankedAtLeast(call.world, standing.honour, period, starts);
    for (auto other = accounts.begin(); other != accounts.end(); ++other) {
        if (other != own && (other < own ? other->points >= standing.honour : other->points > standing.honour))
            ++standing.position;
    }
    return standing;
}

/// The prize of the player's slot and, for a month, the rewards of the rank that was reached.
proto::LeaderboardWinDataTO resultOf(Call& call, const Period& period, const Standing& standing)
{
    const proto::ServerWorld& server = call.world.server();
    const auto& slots = period.monthly ? server.monthlySlots : server.weeklySlots;
    proto::LeaderboardWinDataTO win{
        .playerPosition = standing.position + 1, .playerHonourPoints = standing.honour, .year = period.year()};
    (period.monthly ? win.month : win.week) = period.number();
    if (period.monthly)
        win.leaderboardReward = rankRewards(call.world, period.number(), win.playerHonourPoints);

    int lastPlace = 0;
    for (int slot = 0; slot < std::ssize(slots) && lastPlace < win.playerPosition; ++slot) {
        lastPlace += slots[slot].places;
        if (win.playerPosition <= lastPlace && slots[slot].leaderboardReward) {
            win.slotPosition = slot;
            win.leaderboardReward.push_back(*slots[slot].leaderboardReward);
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
    // Each win is counted from the accounts' honour in its period, gathered once for all of them, rather than from a
    // board built for it: a player away for years has a win for every week, and each board lists every account.
    std::vector<Period> due;
    for (auto& honour : call.player.progress().honour) {
        const Period period{honour.monthly, honour.start};
        if (honour.points > 0 && call.player.now() >= period.end() && !std::exchange(honour.settled, true))
            due.push_back(period);
    }
    if (due.empty())
        return {};
    const auto accounts = accountsOn(call, due);
    std::map<int, std::vector<int>> startsOfMonth;
    proto::List<proto::LeaderboardWinDataTO> wins;
    for (const Period& period : due) {
        const int month = Period::monthAt(period.start).number();
        auto starts = startsOfMonth.find(month);
        if (starts == startsOfMonth.end())
            starts = startsOfMonth.emplace(month, bandStarts(call.world, period)).first;
        proto::LeaderboardWinDataTO win =
            resultOf(call, period, standingOn(call, period, accounts.at(keyOf(period)), starts->second).value());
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
