#pragma once

#include "proto/Leaderboards.h"

#include <span>
#include <string>
#include <vector>

namespace tarrowind {

/// The period-end wins that the server has paid and whose popup the player has not yet answered, kept in the device's
/// preferences under the signed-in account. The server pays a win as it sends it and hears nothing back, so a reload
/// or a closed game between that reply and the popup's button would otherwise lose the news of it for good.
class UntoldLeaderBoardWins {
public:
    /// Followed by the account's id.
    static constexpr char PREF_PREFIX[] = "untold_leaderboard_wins_";
    /// The most that the wins kept for all accounts take in the preferences, keys and records, a quarter of the file's
    /// bound, so that the other preferences can still be stored however many accounts have played here. Past it the
    /// other accounts' oldest go first, then the signed-in account's oldest. A win takes some hundred bytes there, one
    /// with every reward that it may hold about 140 KB.
    static constexpr std::size_t MAX_KEPT_BYTES = 256 * 1024;

    /// Adds the wins after those already kept, but for those kept already: a period is won once.
    static void keep(std::span<const proto::LeaderboardWinDataTO> wins);
    /// The same for the wins of a fetch, which its own popups tell and claim: the player that the last sync made has
    /// not been credited with them, so until the next sync nothing else may tell them, and until its claim the coins
    /// and gems of each are held back on the player.
    static void keepForItsFetch(std::span<const proto::LeaderboardWinDataTO> wins);
    /// As a fetched win is credited: what it paid is no longer held back. Nothing for any other win.
    static void settle(const proto::LeaderboardWinDataTO& win);
    /// Takes one record equal to this win away.
    static void forget(const proto::LeaderboardWinDataTO& win);
    /// The kept wins that no fetch since the last sync is telling, oldest first: what the server paid, and the synced
    /// player holds. A record that does not read is dropped, with a warning.
    static std::vector<proto::LeaderboardWinDataTO> toTell();

    /// The preference of this account.
    static std::string keyOf(std::string_view accountId);
};

} // namespace tarrowind
