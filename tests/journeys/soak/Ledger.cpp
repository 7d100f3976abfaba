/*
 * Writes the claims that the game holds and those in the server's stored account as two texts of
 * sorted lines, so that one string comparison finds a difference and a failure shows both lists.
 * The two builders must word each kind of line exactly alike, since a changed format on one side
 * alone would make equal claims differ. Balances are tested the other way round: the amounts below
 * zero are listed, and the list is expected to be empty. The comparison ends with the game's own
 * balance check, which can also be called by itself.
 */
#include "journeys/soak/Ledger.h"

#include "devserver/Periods.h"
#include "game/clocks/GameClock.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/PlayerProfile.h"
#include "game/model/shop/IShopProduct.h"
#include "game/model/shop/TimeProductPackage.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/services/notifications/ProcessableNotification.h"
#include "proto/PlayerState.h"
#include "rules/Harvestable.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace tarrowind {

namespace {

/// A package that ends this close to the check may have ended on one side and not yet on the other.
constexpr double PACKAGE_MARGIN = 5000;

// The two sides may list the same entries in different orders, so sorting leaves only real
// differences.
std::string sortedLines(std::vector<std::string> lines)
{
    std::ranges::sort(lines);
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

/// The balances of a player below zero, a line each; empty when there are none.
std::string balancesBelowZero(const PlayerProfile& profile, int energy)
{
    std::string text;
    // Zero passes; an amount of -3 coins adds the line "coins -3".
    const auto check = [&](const std::string& what, int amount) {
        if (amount < 0)
            text += fmt::format("{} {}\n", what, amount);
    };
    check("coins", profile.coins());
    check("gems", profile.gems());
    check("energy", energy);
    for (const auto& resource : profile.resources())
        check(resource.resourceId, resource.amount);
    return text;
}

/// A month's count of daily rewards starts again with the month, on either side whenever it next looks.
std::string dailyRewards(int claimed, double lastClaim, double now)
{
    const auto time = static_cast<devserver::Time>(lastClaim);
    const bool sameMonth =
        devserver::Period::monthAt(time) == devserver::Period::monthAt(static_cast<devserver::Time>(now));
    // After 4 claims in an earlier month both sides print 0, even if one still stores the 4. The
    // day of the last claim is printed regardless of the month.
    return fmt::format("daily rewards {} this month, the last on day {}", sameMonth ? claimed : 0,
                       time / devserver::DAY);
}

std::string gameClaims(GamePlayer& player)
{
    const double now = GameClock::instance().serverTime();
    std::vector<std::string> lines{
        dailyRewards(player.profile().lastClaimedRewardId(), player.profile().lastClaimedRewardTime(), now)};
    for (const auto& collection : GameContent::instance().collectionBookCollections()) {
        if (player.hasClaimedCollectionReward(collection.id))
            lines.push_back("collection " + collection.id.str());
    }
    for (const auto& [type, package] : player.timedPackages()) {
        // The game knows the time left and the server the moment of expiry, so the time left is
        // added to now before the two can agree. At 100000 with 20400 left, the line says 120 s.
        // Exactly 5000 left is within the margin and gives no line.
        if (package->timeRemaining() > PACKAGE_MARGIN)
            lines.push_back(fmt::format("package {} ends at {} s", package->shopProduct().id().str(),
                                        std::llround((now + package->timeRemaining()) / 1000)));
    }
    for (const auto& [stamp, letter] : NotificationManager::instance().notifications())
        lines.push_back("letter " + stamp);
    return sortedLines(std::move(lines));
}

std::string serverClaims(const proto::StoredAccount& account, double now)
{
    const auto& state = *account.progress->state;
    std::vector<std::string> lines{dailyRewards(state.profile->lastClaimedRewardId,
                                                static_cast<double>(state.profile->lastDailyRewardClaimTime), now)};
    for (const auto& collection : state.claimedRewardCollectionIds)
        lines.push_back("collection " + collection.str());
    for (const auto& package : state.shopProductExpirations) {
        if (static_cast<double>(package.expiryTime) - now > PACKAGE_MARGIN)
            lines.push_back(fmt::format("package {} ends at {} s", package.productId.str(),
                                        std::llround(static_cast<double>(package.expiryTime) / 1000)));
    }
    // Only those that a reply has carried: one written since waits for the next.
    for (const auto& letter : account.progress->mail) {
        if (letter.sent)
            lines.push_back("letter " + letter.notification->sequencedTimestamp.str());
    }
    return sortedLines(std::move(lines));
}

} // namespace

void expectSameClaimsAndLetters(Driver& game)
{
    const auto account = game.server().account();
    const auto now = static_cast<double>(game.server().now());
    EXPECT_EQ(gameClaims(game.player()), serverClaims(account, now))
        << "The game's claims, packages and letters (left) and the server's (right)";

    const auto& state = *account.progress->state;
    // Loading the stored state into a player of its own lets both sides' balances be read through
    // the same profile calls. Energy is passed separately, because its amount has to be worked out
    // for the time now.
    const auto stored = make<GamePlayer>(state, GamePlayer::Role::Display);
    const auto energy =
        rules::Harvestable::populateFromTO(*state.profile->energy, GameContent::instance().globalSettings());
    EXPECT_EQ(balancesBelowZero(stored->profile(), energy.amountAt(now)), "") << "The server's balances";
    expectNothingBelowZero("at a quiet point");
}

void expectNothingBelowZero(const std::string& when)
{
    GamePlayer* const player = AccountManager::instance().player();
    // Without a player or an initialised clock the check passes silently, so callers need not know
    // how far a launch has come.
    if (!player || !GameClock::instance().initialized())
        return;
    EXPECT_EQ(balancesBelowZero(player->profile(), player->getCurrentEnergyAmount()), "")
        << "The game's balances, " << when;
}

} // namespace tarrowind
