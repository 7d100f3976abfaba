#include "game/features/leaderboards/UntoldLeaderBoardWins.h"

#include "base/Numbers.h"
#include "game/core/Debug.h"
#include "game/core/Globals.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/PlayerProfile.h"
#include "game/transfer/LocalStorage.h"
#include "proto/Codec.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <unordered_map>
#include <unordered_set>

namespace tarrowind {

namespace {

// A preference holds text: each win is its encoding in hexadecimal, and spaces part them.
constexpr char DIGITS[] = "0123456789abcdef";
constexpr char SEPARATOR = ' ';

std::string toHex(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        text += DIGITS[value >> 4];
        text += DIGITS[value & 0xF];
    }
    return text;
}

int digitValue(char digit)
{
    const auto found = std::string_view(DIGITS).find(digit);
    if (found == std::string_view::npos)
        throw std::invalid_argument(fmt::format("'{}' is no hexadecimal digit", digit));
    return static_cast<int>(found);
}

std::string fromHex(std::string_view text)
{
    if (text.size() % 2 != 0)
        throw std::invalid_argument("a record of an odd length");
    std::string bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t at = 0; at < text.size(); at += 2)
        bytes += static_cast<char>(digitValue(text[at]) << 4 | digitValue(text[at + 1]));
    return bytes;
}

std::vector<proto::LeaderboardWinDataTO> parse(std::string_view text)
{
    std::vector<proto::LeaderboardWinDataTO> wins;
    while (!text.empty()) {
        const auto end = std::min(text.find(SEPARATOR), text.size());
        if (end > 0)
            wins.push_back(proto::decode<proto::LeaderboardWinDataTO>(fromHex(text.substr(0, end))));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return wins;
}

const std::optional<std::string>& signedInAccount()
{
    return AccountManager::instance().clide();
}

/// A win that a fetch has read since the sync that made this player, by its encoding, with the ticket under which the
/// player holds back what the server paid for it.
struct FetchedWin {
    std::string bytes;
    PlayerProfile::CreditTicket heldBack;
};

struct WinsOfFetches {
    std::weak_ptr<GamePlayer> player;
    std::vector<FetchedWin> wins;
};

/// Those of the signed-in player; a sync since they were read has made them the server's to tell.
std::vector<FetchedWin>& winsOfFetches()
{
    auto& held = global<WinsOfFetches>();
    GamePlayer* current = AccountManager::instance().player();
    if (held.player.lock().get() != current || !current) {
        held.player = current ? weak(*current) : std::weak_ptr<GamePlayer>();
        held.wins.clear();
    }
    return held.wins;
}

std::vector<proto::LeaderboardWinDataTO> stored(const std::string& key)
{
    const auto text = LocalStorage::retrieveMessage(key);
    if (!text)
        return {};
    try {
        return parse(*text);
    } catch (const std::exception& error) {
        // What cannot be read cannot be told; the balances are the server's either way.
        Debug::logWarning(fmt::format("Dropping the kept leaderboard wins, which do not read: {}", error.what()));
        LocalStorage::storeMessage(key, std::nullopt);
        return {};
    }
}

static_assert(UntoldLeaderBoardWins::MAX_KEPT_BYTES <= LocalStorage::MAX_PREFERENCES_BYTES / 4);

/// What a preference of kept wins takes of the share: its key and its text.
std::size_t sizeOf(std::string_view key, std::string_view text)
{
    return key.size() + text.size();
}

/// The changes that leave the other accounts' records within `room`: the records of the account that holds most go
/// first, the oldest of them first, so that nobody's wins are let go for an account's that kept more.
LocalStorage::Changes makeRoom(std::string_view signedIn, std::size_t room)
{
    struct Other {
        std::string key;
        std::string text;
        std::size_t from = 0;
        std::size_t size() const { return sizeOf(key, text) - from; }
    };
    std::vector<Other> others;
    std::size_t taken = 0;
    for (auto& [key, text] : LocalStorage::retrieveMessagesStartingWith(UntoldLeaderBoardWins::PREF_PREFIX)) {
        if (key != signedIn) {
            others.push_back({.key = std::move(key), .text = std::move(text)});
            taken += others.back().size();
        }
    }
    if (taken <= room)
        return {};
    const auto smaller = [&](std::size_t one, std::size_t other) { return others[one].size() < others[other].size(); };
    std::vector<std::size_t> largest(others.size());
    for (std::size_t at = 0; at < largest.size(); ++at)
        largest[at] = at;
    std::ranges::make_heap(largest, smaller);
    std::size_t recordsLetGo = 0;
    while (taken > room && !largest.empty()) {
        std::ranges::pop_heap(largest, smaller);
        Other& other = others[largest.back()];
        const auto before = other.size();
        const auto end = other.text.find(SEPARATOR, other.from);
        // A text with no record left takes its key with it.
        other.from = end == std::string::npos ? other.text.size() : end + 1;
        taken -= before - (other.from == other.text.size() ? 0 : other.size());
        ++recordsLetGo;
        if (other.from == other.text.size())
            largest.pop_back();
        else
            std::ranges::push_heap(largest, smaller);
    }
    Debug::logWarning(fmt::format("Letting {} kept leaderboard wins of other accounts go: the wins of all accounts "
                                  "would take more than {} bytes of the preferences",
                                  recordsLetGo, UntoldLeaderBoardWins::MAX_KEPT_BYTES));
    LocalStorage::Changes changes;
    for (const Other& other : others) {
        if (other.from == other.text.size())
            changes.emplace_back(other.key, std::nullopt);
        else if (other.from > 0)
            changes.emplace_back(other.key, other.text.substr(other.from));
    }
    return changes;
}

void write(const std::string& key, std::span<const proto::LeaderboardWinDataTO> wins)
{
    if (wins.empty()) {
        LocalStorage::storeMessage(key, std::nullopt);
        return;
    }
    std::vector<std::string> records;
    records.reserve(wins.size());
    std::size_t bytes = key.size();
    for (const auto& win : wins) {
        records.push_back(toHex(proto::encode(win)));
        bytes += records.back().size() + 1;
    }
    // The newest always fits: the bound holds a win with every reward that it may hold.
    std::size_t first = 0;
    for (; bytes - 1 > UntoldLeaderBoardWins::MAX_KEPT_BYTES && first + 1 < records.size(); ++first)
        bytes -= records[first].size() + 1;
    if (first > 0)
        Debug::logWarning(fmt::format("Letting the {} oldest of {} kept leaderboard wins go: they would take more than "
                                      "{} bytes of the preferences",
                                      first, records.size(), UntoldLeaderBoardWins::MAX_KEPT_BYTES));
    std::string text;
    text.reserve(bytes);
    for (const auto& record : std::span(records).subspan(first)) {
        if (!text.empty())
            text += SEPARATOR;
        text += record;
    }
    // The wins of every account that has played here share the bound; those of the one playing are stored whole.
    const std::size_t own = std::min(sizeOf(key, text), UntoldLeaderBoardWins::MAX_KEPT_BYTES);
    auto changes = makeRoom(key, UntoldLeaderBoardWins::MAX_KEPT_BYTES - own);
    changes.emplace_back(key, std::move(text));
    LocalStorage::storeMessages(changes);
}

} // namespace

std::string UntoldLeaderBoardWins::keyOf(std::string_view accountId)
{
    return PREF_PREFIX + std::string(accountId);
}

std::vector<proto::LeaderboardWinDataTO> UntoldLeaderBoardWins::toTell()
{
    const auto& account = signedInAccount();
    if (!account)
        return {};
    auto kept = stored(keyOf(*account));
    // Each fetched win in hand hides one kept record equal to it.
    std::unordered_map<std::string, std::size_t> inHand;
    for (const FetchedWin& fetched : winsOfFetches())
        ++inHand[fetched.bytes];
    std::erase_if(kept, [&](const auto& win) {
        const auto found = inHand.find(proto::encode(win));
        if (found == inHand.end() || found->second == 0)
            return false;
        --found->second;
        return true;
    });
    return kept;
}

void UntoldLeaderBoardWins::keep(std::span<const proto::LeaderboardWinDataTO> wins)
{
    const auto& account = signedInAccount();
    if (wins.empty() || !account)
        return;
    const std::string key = keyOf(*account);
    auto kept = stored(key);
    const auto count = kept.size();
    std::unordered_set<std::string> known;
    for (const auto& each : kept)
        known.insert(proto::encode(each));
    for (const auto& win : wins) {
        if (known.insert(proto::encode(win)).second)
            kept.push_back(win);
    }
    if (kept.size() != count)
        write(key, kept);
}

void UntoldLeaderBoardWins::keepForItsFetch(std::span<const proto::LeaderboardWinDataTO> wins)
{
    keep(wins);
    for (const auto& win : wins) {
        // The claim of its popup adds it; a change reported before that quotes it with the balances.
        PlayerProfile::Credit credit;
        for (const auto& prize : win.leaderboardReward) {
            const int amount = prize.amount.value_or(0);
            if (prize.rewardType == proto::LeaderboardRewardsType::LeaderboardReward_Coins)
                credit.coins = wrappingSum(credit.coins, amount);
            else if (prize.rewardType == proto::LeaderboardRewardsType::LeaderboardReward_Gems)
                credit.gems = wrappingSum(credit.gems, amount);
        }
        winsOfFetches().push_back({proto::encode(win), signedInProfile().holdBackCredit(credit)});
    }
}

void UntoldLeaderBoardWins::settle(const proto::LeaderboardWinDataTO& win)
{
    const std::string bytes = proto::encode(win);
    for (const FetchedWin& fetched : winsOfFetches()) {
        if (fetched.bytes == bytes && signedInProfile().releaseCredit(fetched.heldBack))
            return;
    }
}

void UntoldLeaderBoardWins::forget(const proto::LeaderboardWinDataTO& win)
{
    const auto& account = signedInAccount();
    if (!account)
        return;
    const std::string bytes = proto::encode(win);
    auto& inHand = winsOfFetches();
    if (const auto found = std::ranges::find(inHand, bytes, &FetchedWin::bytes); found != inHand.end())
        inHand.erase(found);
    // Wins are told oldest first, so the record is found at the front: the others are neither read nor written anew.
    const std::string key = keyOf(*account);
    auto text = LocalStorage::retrieveMessage(key);
    if (!text)
        return;
    const std::string record = toHex(bytes);
    for (std::size_t start = 0; start < text->size();) {
        const std::size_t end = std::min(text->find(SEPARATOR, start), text->size());
        if (std::string_view(*text).substr(start, end - start) == record) {
            // The record goes with the separator after it, or before it if it was the last.
            const std::size_t from = end == text->size() && start > 0 ? start - 1 : start;
            text->erase(from, std::min(end + 1, text->size()) - from);
            LocalStorage::storeMessage(key, text->empty() ? std::nullopt : std::optional(*text));
            return;
        }
        start = end + 1;
    }
}

} // namespace tarrowind
