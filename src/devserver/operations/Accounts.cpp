/*
 * Finds or creates the account behind a login, then serves syncs, looks at other players, resets,
 * language changes and checks for a linked account. logIn is given no Call: it works on its own
 * copy of the stored account and has to save it itself. The other operations take a Call, reach
 * the account through its Player and put their answer in its reply. An operation that refuses does
 * so through require, ahead of its changes.
 */
#include "devserver/Presets.h"
#include "devserver/operations/Operations.h"

namespace tarrowind::devserver {

namespace {

using SecretKind = AccountStore::SecretKind;

constexpr Time RESET_INTERVAL = DAY;

// The Game Center id wins when a request carries both. With neither the result is empty, and logIn
// then leaves the account's link as it was.
template <class Request>
std::string gameServiceIdOf(const Request& request)
{
    return request.gameCenterId.value_or(request.googlePlayId.value_or(""));
}

/// What other players may see of an account or a rival.
proto::PlayerStateTO publicState(Call& call, const std::string& id)
{
    // Rivals and ranked players come from the world by number, not from the store, so the store is
    // asked only after both have failed to match.
    for (int number = 0; number < rivalCount(call.world); ++number) {
        if (id == rivalId(number))
            return rivalState(call.world, number);
    }
    if (const int number = rankedNumberOf(call.world, id); number >= 0)
        return rankedState(call.world, number);
    const auto account = call.store.find(id);
    require(account.has_value(), "unknown account " + id);
    const proto::PlayerProfileTO& profile = *account->progress->state->profile;
    // Built anew rather than copied, so that private values such as xp, coins and gems stay out of
    // the answer.
    return {.clide = id,
            .profile = proto::PlayerProfileTO{.clide = id,
                                              .name = profile.name,
                                              .level = profile.level,
                                              .energy = proto::HarvestableTO{},
                                              .cards = profile.cards,
                                              .teamEntries = profile.teamEntries,
                                              .activeTeam = profile.activeTeam},
            .playerTokens = proto::PlayerTokenTO{}};
}

} // namespace

// The Player writes the preset into the local account, which is then returned. Nothing is saved
// here; logIn does that once it has filled in the rest.
proto::StoredAccount newAccount(const World& world, AccountStore& store, const std::string& preset, Time now)
{
    proto::StoredAccount account{.id = store.nextAccountId()};
    Player player(world, account, now);
    applyPreset(player, world.preset(preset));
    return account;
}

proto::RespAllInOneLogin logIn(const proto::ReqAllInOneLogin& request, const World& world, AccountStore& store,
                               const std::string& presetOfNewAccounts, Time now)
{
    // A retired key ends the login here, before an account is created, linked or saved.
    const auto key = store.check(SecretKind::Key, request.cinta.value_or(""));
    if (key && key->retired)
        return {.cintaTransferredError = true};

    // A key and the game-services id of another account: the player has chosen that one in the conflict popup.
    const std::string gameServiceId = gameServiceIdOf(request);
    // The account linked to the game service goes before the key's. With a key for account A and a
    // service id linked to B, the login continues as B.
    auto account = store.findByGameService(gameServiceId);
    if (!account)
        account = key ? store.find(key->accountId) : newAccount(world, store, presetOfNewAccounts, now);
    if (!gameServiceId.empty())
        account.value().gameServiceId = gameServiceId;

    // Only a key of the very account chosen is handed back. Otherwise the account's older secrets
    // are retired first and a new key is issued below; the other order would retire the new key
    // too.
    const bool keyFits = key && key->accountId == account.value().id;
    if (!keyFits)
        store.retireSecrets(account->id);

    account->lastRequest.clear();
    account->progress->state->profile->lastLoginTime = now;
    for (auto& letter : account->progress->mail)
        letter.sent = false;
    // The changes so far are in a local copy and would be lost without this.
    store.save(*account);
    return {.authenticationTicket = store.issue(SecretKind::Ticket, account->id),
            .clide = account->id,
            .cinta = keyFits ? request.cinta->str() : store.issue(SecretKind::Key, account->id)};
}

void syncPlayer(Call& call)
{
    const proto::ReqSyncPlayer& request = *call.request.reqSyncPlayer;
    Player& player = call.player;
    // An account that is restored on a new device keeps its own name and language.
    if (!std::exchange(player.account().synced, true)) {
        // An unknown language is ignored here, whereas changeLanguage refuses it.
        if (call.world.hasLanguage(request.langId))
            player.profile().lang = request.langId;
        if (!request.username.value_or("").empty())
            player.profile().name = request.username;
    }

    // Called for its effect on the player's records, as the result is dropped. Those left without
    // progress are erased next, so the reply carries no empty ones.
    for (const auto& location : call.world.content().locations)
        player.guarantees(location);
    std::erase_if(player.state().locationGuaranteeRewards,
                  [](const auto& record) { return record.guaranteeRewardsProgress.empty(); });
    player.dropEndedPackages();
    const auto wins = settleLeaderboards(call);

    // Copied after the steps above, so that the reply shows their results. The wins and the
    // service id are added to the copy only.
    proto::PlayerStateTO state = player.state();
    state.leaderboardWins = wins;
    state.gameServiceId = player.account().gameServiceId;
    state.profile->locationEntriesLeft = entriesLeft(player);
    call.reply.respSyncPlayer.emplace().playerState = std::move(state);
}

void getPlayer(Call& call)
{
    call.reply.respGetPlayer.emplace().playerState = publicState(call, call.request.reqGetPlayer->clide);
}

void getPlayerByAccountId(Call& call)
{
    call.reply.respGetPlayerByAccountId.emplace().playerState =
        publicState(call, call.request.reqGetPlayerByAccountId->accountId);
}

void resetAccount(Call& call)
{
    auto& reply = call.reply.respAccountReset.emplace();
    auto& lastReset = call.player.account().lastResetTime;
    // After a reset on Monday at 10:00, a request on Tuesday at 09:59 gets Tuesday 10:00 as its
    // reset time and changes nothing; one at exactly 10:00 goes through. A first reset has no
    // wait.
    if (lastReset && call.player.now() < *lastReset + RESET_INTERVAL) {
        reply.resetTime = *lastReset + RESET_INTERVAL;
        return;
    }
    applyPreset(call.player, call.world.preset(NEW_PLAYER_PRESET));
    lastReset = call.player.now();
    reply.success = true;
}

void changeLanguage(Call& call)
{
    const std::string& language = call.request.reqLangChange->langId;
    require(call.world.hasLanguage(language), "unknown language " + language);
    call.player.profile().lang = language;
    call.reply.respLangChange.emplace().langId = language;
}

void checkLinkedAccount(Call& call)
{
    auto& reply = call.reply.respLinkedAccountConflictCheck.emplace();
    // The caller's own account is reported too if it is the linked one. Without a match the id
    // stays unset.
    if (const auto linked = call.store.findByGameService(gameServiceIdOf(*call.request.reqLinkedAccountConflictCheck)))
        reply.clide = linked->id;
}

} // namespace tarrowind::devserver
