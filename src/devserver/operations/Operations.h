#pragma once

#include "devserver/operations/Call.h"

namespace tarrowind::devserver {

/// Runs the operation that the request names. Login, which has no player yet, is not among them.
void runOperation(Call& call);

// Accounts.cpp
proto::StoredAccount newAccount(const World& world, AccountStore& store, const std::string& preset, Time now);
proto::RespAllInOneLogin logIn(const proto::ReqAllInOneLogin& request, const World& world, AccountStore& store,
                               const std::string& presetOfNewAccounts, Time now);
void syncPlayer(Call& call);
void getPlayer(Call& call);
void getPlayerByAccountId(Call& call);
void resetAccount(Call& call);
void changeLanguage(Call& call);
void checkLinkedAccount(Call& call);

// Audits.cpp
void applyAudits(Call& call);

// Battles.cpp
void enterLocation(Call& call);
void exitLocation(Call& call);
void exitPvPLocation(Call& call);
void quickCombat(Call& call);
proto::List<proto::LocationEntriesLeft> entriesLeft(Player& player);

// Arena.cpp
void makeMatches(Call& call);
void refreshMatches(Call& call);
void claimHarvest(Call& call);
/// The player's rivals at the location, matched now if there were none.
proto::PvPMapMatchTO currentMatch(Call& call, const proto::LocationTO& location);
/// Does to the account what a PvP notification reports, and fills in what the game needs to do the same.
void applyPvPNews(Player& player, proto::NotificationTO& notification);

// Shop.cpp
void drawCard(Call& call);
void drawCardsInBulk(Call& call);
void buyEnergy(Call& call);
void refillTarot(Call& call);
void buyProduct(Call& call);
void findFlashSale(Call& call);
void listCardProducts(Call& call);
void evolveCard(Call& call);

// Rewards.cpp
void rollDailyGamble(Call& call);
void claimDailyReward(Call& call);
void claimCollection(Call& call);

// Leaderboards.cpp
void listLeaderboards(Call& call);
void listPastMonth(Call& call);
void listPastWeek(Call& call);
/// Pays the prizes of the periods that have ended since this was last asked.
proto::List<proto::LeaderboardWinDataTO> settleLeaderboards(Call& call);

} // namespace tarrowind::devserver
