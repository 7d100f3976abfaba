/*
 * Replays on the server the changes that the game has already made on its side, and reports where
 * the two disagree. applyAudits takes the records in order, compares the key values, lets
 * applyChange pick the function for the record's type, and compares again. Each record gets its
 * own Player, set to the time of the change but working on the same account, so later records
 * build on earlier ones. A refused record is reported and skipped, and the rest still run.
 */
#include "devserver/Lists.h"
#include "devserver/operations/Operations.h"
#include "rules/Progression.h"

#include <fmt/core.h>

#include <set>
#include <span>

// Each record is checked before anything is changed, so an invalid one leaves no trace.
namespace tarrowind::devserver {

namespace {

using proto::BaseAuditChange;

// The next level is looked up as a pointer and dereferenced only after reachesLevel has accepted
// it. The energy is a local copy, so it has to be written back once enterLevel is done. A negative
// reward counts as none.
void levelUp(Player& player)
{
    proto::PlayerProfileTO& profile = player.profile();
    const auto* next = player.world().level(profile.level.value() + 1);
    require(rules::reachesLevel(profile.xp.value(), next), "not enough experience for the next level");
    rules::Harvestable energy = player.energy();
    rules::enterLevel(*next, *profile.level, *profile.xp, energy);
    player.setEnergy(energy);
    player.addCoins(std::max(0, next->coinsReward));
    player.addGems(std::max(0, next->gemsReward));
}

void saveTeam(Player& player, std::span<const std::int32_t> ids)
{
    // Duplicates shrink the set: 4, 7, 7 gives two entries for three ids and is refused. An empty
    // team passes.
    require(ids.size() <= Player::TEAM_SIZE && std::set(ids.begin(), ids.end()).size() == ids.size(),
            "a team is up to four different cards");
    // Looks up each card only so that an id the player lacks is refused before the team is
    // overwritten.
    for (const int id : ids)
        player.card(id);
    player.activeTeam().assign(ids.begin(), ids.end());
}

void switchTeam(Player& player, int team)
{
    require(team >= 0 && team < Player::TEAM_COUNT, "no such team");
    player.profile().activeTeam = team;
}

void enchantCard(Player& player, int id)
{
    const World& world = player.world();
    // Works on a copy, stored only after the costs are paid, so a refused payment leaves the card
    // as it was. The costs are read from the copy after enchant has run on it, not from the stored
    // card.
    proto::CharacterCardTO card = player.card(id);
    world.enchant(card);
    player.spendResources(
        rules::enchantCosts(world.enchantPattern(world.card(card.refId), card.level), card.level, world.formulas()));
    player.card(id) = card;
}

void sellCard(Player& player, int id)
{
    const proto::CharacterCardTO& card = player.card(id);
    // The prices are worked out before the removal because card refers to the player's own entry,
    // which must not be used after removeCard.
    const auto prices = rules::sellPrices(player.world().card(card.refId), card.level, player.world().formulas());
    require(!prices.empty(), card.refId + " cannot be sold");
    player.removeCard(id);
    for (const auto& price : prices)
        player.addResource(price.resourceId, price.amount);
}

void buyResource(Player& player, const proto::ResourcePurchaseAuditChange& purchase)
{
    const auto price = player.world().resource(purchase.resourceId).coinsCost;
    require(price.has_value(), purchase.resourceId + " is not for sale");
    // Widened before multiplying: a price of 100000 for 30000 pieces makes 3 billion, more than 32
    // bits hold.
    player.spend(proto::Currency::CurrencyCoins, std::int64_t{*price} * purchase.amount);
    player.addResource(purchase.resourceId, purchase.amount);
}

void equipTarot(Player& player, const std::optional<std::string>& id)
{
    // No id at all is valid and takes the equipped card off.
    require(!id || contains(player.profile().tarotIds, *id), "the tarot card is locked");
    player.profile().equippedTarotId = id;
}

// Gems sent by mail are credited here, on acknowledgement, and the letter is then erased, so a
// second record with the same stamp is refused instead of paying twice. Other kinds of letter are
// just removed.
void acknowledge(Player& player, const std::string& stamp)
{
    auto& mail = player.progress().mail;
    const auto letter =
        std::ranges::find_if(mail, [&](const auto& held) { return held.notification->sequencedTimestamp == stamp; });
    require(letter != mail.end(), "no such notification");
    const proto::NotificationTO& notification = *letter->notification;
    if (notification.notificationType == proto::NotificationTypeTO::GemsReward)
        player.addGems(notification.resourceRewardNotification.value_or({}).amount);
    else if (notification.notificationType == proto::NotificationTypeTO::PvPRankChange)
        player.addGems(notification.pvpRankChangeNotification.value_or({}).amount);
    // Must come last, since notification refers into the letter.
    mail.erase(letter);
}

// Returns the stored battle itself, so what endLayer writes to it stays in the player's state.
proto::BattleTO& ongoingBattle(Player& player)
{
    require(player.state().ongoingBattle.has_value(), "there is no battle");
    return *player.state().ongoingBattle;
}

void buyContinue(Player& player)
{
    // A price of zero or less marks a location where continuing is not offered. Only the gems are
    // taken; the battle is left unchanged.
    const int price = player.world().location(ongoingBattle(player).locationId).buyContinuePrice;
    require(price > 0, "this battle cannot be continued");
    player.spend(proto::Currency::CurrencyGems, price);
}

// Fells the first layer that still has a standing enemy, passing over layers already felled. The
// layer the player holds is emptied on the way but does not count as the one ended: with layer 0
// felled and layer 1 held, one call empties both 1 and 2.
void endLayer(Player& player)
{
    proto::BattleTO& battle = ongoingBattle(player);
    const auto* held = findRow(player.profile().pvpOccupyTO, &proto::PvPOccupyTO::locationId, battle.locationId);
    for (int number = 0; number < std::ssize(battle.layers); ++number) {
        auto& enemies = battle.layers[number].enemies;
        const bool standing = std::ranges::any_of(enemies, [](const auto& enemy) { return enemy.currentHealth > 0; });
        for (auto& enemy : enemies)
            enemy.currentHealth = 0;
        // The game walks past the layer that the player holds.
        if (standing && !(held && held->layerNumber == number))
            return;
    }
}

void useTarot(Player& player)
{
    // Called only for its check that a battle is going on.
    ongoingBattle(player);
    const auto id = player.profile().equippedTarotId;
    require(id && player.tarotUsesLeft(*id) > 0, "no tarot card with a use left is equipped");

    // A use is back only strictly after its period, so a full card filled up a millisecond earlier.
    const proto::TarotTemplateTO& tarot = player.world().tarot(*id);
    const Time period = tarot.refillRate * MINUTE;
    Time& usedTime = player.tarotUsedTime(*id);
    // One time stands for all uses: each use moves it a period later, and the uses left follow
    // from how long ago it is. With 3 uses of 60 minutes, a full card goes to 120 minutes and 1 ms
    // ago, leaving two; then to 60 minutes and 1 ms, leaving one; then to 1 ms, leaving none.
    // Without the lower bound, a card idle for a week would still be full after a use.
    usedTime = std::max(usedTime, player.now() - tarot.maxAmount * period - 1) + period;
    player.progress().battle.ensure().usedTarotId = id;
}

/// Keeps the device's token for the notifications that a real server would send; this one sends none.
void registerForPush(Player& player, const proto::RegisterForPush& registration)
{
    // A token already held is removed and added again, so it is listed once, with its latest
    // device type.
    require(!registration.deviceToken.empty(), "the device token is empty");
    auto& registrations = player.account().pushRegistrations;
    std::erase_if(registrations, [&](const auto& held) { return held.deviceToken == registration.deviceToken; });
    registrations.push_back(
        {.deviceToken = registration.deviceToken, .deviceType = static_cast<std::int32_t>(registration.deviceType)});
}

void applyChange(Player& player, const BaseAuditChange& change)
{
    using enum proto::AuditChangeType;
    switch (change.type) {
    case SaveProfileName:
        require(!change.saveProfileNameAuditChange->name.empty(), "the name is empty");
        player.profile().name = change.saveProfileNameAuditChange->name;
        return;
    case LevelUp: return levelUp(player);
    case SaveTeam: return saveTeam(player, change.saveTeamAuditChange->cardId);
    case SwitchTeam: return switchTeam(player, change.switchTeamAuditChange->activeTeam);
    case EnchantCard: return enchantCard(player, change.enchantCardAuditChange->cardId);
    case DisenchantCard: return sellCard(player, change.disenchantCardAuditChange->cardId);
    case ResourcePurchase: return buyResource(player, *change.resourcePurchaseAuditChange);
    case EquipTarot: return equipTarot(player, change.equipTarotAuditChange->tarotId);
    case UpdateSetting: player.tokens().setting = *change.updateSettingAuditChange->setting; return;
    case FinishOnboarding: return addOnce(player.tokens().onboardingTokens, change.finishOnboardingAuditChange->token);
    case SetCookie: {
        const auto& cookie = *change.setCookieAuditChange;
        // The delete flag wins over a value sent along with it.
        return player.setCookie(cookie.name, cookie.delete_.value_or(false) ? std::nullopt : cookie.value);
    }
    case ProcessNotification: return acknowledge(player, change.processNotificationAuditChange->sequencedTimestamp);
    case BuyContinue: return buyContinue(player);
    case BattleLayerEnd: return endLayer(player);
    case BattleUseTarot: return useTarot(player);
    case RegisterForPushType: return registerForPush(player, *change.registerForPush);
    // This server does not replay fights.
    case BattleNormalAttack:
    // Accepted without effect, so applyAudits still compares the key values around them.
    case BattleSkillAttack:
    case BattleSkillSpecialEffect: return;
    }
    // Every case returns, so only a type without a case gets here.
    throw Refusal("unknown kind");
}

// What the game states about itself beside a change. An unset field makes no claim and is not
// compared.
struct KeyValues {
    std::optional<int> xp;
    std::optional<int> level;
    std::optional<int> coins;
    std::optional<int> gems;
};

// Only reports and corrects neither side. A value the server has not set counts as 0, so a claim
// of 0 matches it; a claim of 120 gems against 100 gives "the game has gems 120, the server 100".
void compareValues(Call& call, const std::string& moment, const KeyValues& claimed)
{
    const auto compare = [&](const char* name, std::optional<int> game, std::optional<int> server) {
        if (game && *game != server.value_or(0))
            call.report(fmt::format("{}: the game has {} {}, the server {}", moment, name, *game, server.value_or(0)));
    };
    const proto::PlayerProfileTO& profile = call.player.profile();
    compare("xp", claimed.xp, profile.xp);
    compare("level", claimed.level, profile.level);
    compare("coins", claimed.coins, profile.coins);
    compare("gems", claimed.gems, profile.gems);
}

} // namespace

void applyAudits(Call& call)
{
    for (const BaseAuditChange& change : call.request.reqAuditChange->auditChanges) {
        const std::string name = fmt::format("audit {}", static_cast<int>(change.type));
        compareValues(call, "before " + name,
                      {change.xpBefore, change.levelBefore, change.coinsBefore, change.gemsBefore});
        try {
            // Time-dependent rules, such as the tarot refill, are judged at the moment the game
            // made the change. A time in the future is cut to now and a negative one to 0.
            Player then(call.world, call.player.account(),
                        std::clamp<Time>(change.auditChangeTime, 0, call.player.now()));
            applyChange(then, change);
        } catch (const std::runtime_error& error) {
            call.report(fmt::format("{} is invalid: {}", name, error.what()));
            continue;
        }
        // Reads through call.player, which sees the change because both Players share the account.
        // A refused record never gets here, as its values would differ anyway.
        compareValues(call, "after " + name, {change.xpAfter, change.levelAfter, change.coinsAfter, change.gemsAfter});
    }
    // The reply is empty even when records were refused; those show only in the reports.
    call.reply.respAuditChange.emplace();
}

} // namespace tarrowind::devserver
