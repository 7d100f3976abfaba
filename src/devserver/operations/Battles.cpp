/*
 * Runs battles from entry to exit, plus the quick combat that has no battle at all. Entering
 * checks admission, takes the price, rolls the rewards and stores the dealt battle with its notes
 * in the player's state. Either exit takes both out again through `endBattle`, which grants what
 * was stored at entry, so nothing is rolled on the way out. Quick combat charges, rolls and grants
 * within one request and leaves no battle behind. Entries of timed events are counted per location
 * and run, and both `admit` and `entriesLeft` read them through `usedEntries`.
 */
#include "base/Numbers.h"
#include "devserver/Lists.h"
#include "devserver/operations/Dealer.h"
#include "devserver/operations/Operations.h"
#include "rules/Progression.h"
#include "rules/TimedSchedule.h"

#include <span>

namespace tarrowind::devserver {

namespace {

using proto::Currency;
using proto::LocationTO;

constexpr const char* DOUBLING_TAROT = "theEmpress";

/// The player's count for the event's present run, or null while the event is not running.
proto::UsedEntries* usedEntries(Player& player, const proto::TimedLocationTO& event, const std::string& locationId)
{
    // A window takes over the milliseconds of the moment at which it is read, and its start must name the run.
    const double now = player.now() - player.now() % 1000;
    const rules::TimedWindow window = rules::timedWindow(event, now);
    if (rules::timedState(window, now) != rules::TimedState::Running)
        return nullptr;
    // The row belongs to one run, known by its start. When another run is on, the whole row is
    // replaced, which drops the old count without any separate clean-up.
    auto& used = rowFor(player.progress().entries, &proto::UsedEntries::locationId, locationId);
    if (used.runStart != toInt64(window.start))
        used = {.locationId = locationId, .runStart = toInt64(window.start)};
    return &used;
}

void admit(Player& player, const LocationTO& location)
{
    require(player.isUnlocked(location), location.id + " is locked");
    require(!player.activeTeam().empty(), "the team is empty");
    if (const auto* event = player.world().eventOf(location.id)) {
        require(player.profile().level >= location.unlockByLevel.value_or(0), location.id + " needs a higher level");
        proto::UsedEntries* used = usedEntries(player, *event, location.id);
        requireByTheClock(used, event->id + " is not running");
        // The count rises with the test itself. With a limit of 3, the counts 0, 1 and 2 pass and
        // the fourth try finds 3 and is refused. An event without a limit admits nobody.
        require(used->count++ < event->entryLimit.value_or(0), location.id + " has no entries left");
    }
    player.profile().lastLocationRefId = location.id;
}

void chargeEntry(Player& player, const LocationTO& location, Currency currency)
{
    // Any currency other than coins or gems is charged at the energy price.
    const int price = currency == Currency::CurrencyCoins  ? location.coinsCost
                      : currency == Currency::CurrencyGems ? location.gemsCost
                                                           : location.energyCost;
    // A price of zero is accepted only when all three are zero. With 0 coins, 5 gems and 0 energy,
    // paying in coins is refused instead of letting the player in for nothing.
    const bool isFree = location.coinsCost == 0 && location.gemsCost == 0 && location.energyCost == 0;
    require(price > 0 || isFree, location.id + " does not take this currency");
    player.spend(currency, price);
}

void doubleWithTarot(Player& player, proto::List<proto::BattleRewardTO>& rewards)
{
    if (player.profile().equippedTarotId != DOUBLING_TAROT || player.tarotUsesLeft(DOUBLING_TAROT) == 0)
        return;
    // Only coins and resources double, so 50 coins become 100. Xp, gems, cards and tarot cards
    // keep their amounts.
    for (auto& reward : rewards) {
        if (reward.rewardType == proto::BattleRewardTypeTO::Coins ||
            reward.rewardType == proto::BattleRewardTypeTO::Resource)
            reward.amount *= 2;
    }
}

void grantBattleRewards(Player& player, const proto::List<proto::BattleRewardTO>& rewards)
{
    using Type = proto::BattleRewardTypeTO;
    for (const auto& reward : rewards) {
        const std::string id = reward.rewardId.value_or("");
        switch (reward.rewardType) {
        // One reward is one card, whatever its amount, and it takes the id that `rollRewards` set
        // aside. The card the player saw in the battle is therefore the one that is kept.
        case Type::Card: player.addCard(player.world().makeCard(reward.generatedId.value(), id, 1)); break;
        case Type::Resource: player.addResource(id, reward.amount); break;
        case Type::Tarot: player.unlockTarot(id); break;
        case Type::Coins: player.addCoins(reward.amount); break;
        case Type::Gems: player.addGems(reward.amount); break;
        case Type::Xp: player.profile().xp = wrappingSum(player.profile().xp.value_or(0), reward.amount); break;
        }
    }
}

// Honour is summed over all layers of the location's template, not over the layers of the battle
// that was dealt.
void recordWin(Player& player, const LocationTO& location, std::span<const proto::Text> resetRewardIds)
{
    rules::advanceGuaranteeProgress(player.guarantees(location), resetRewardIds);
    for (const auto& layer : location.layers)
        player.addHonour(layer.honourPoints);
}

// What an exit still needs once the battle has left the player's state. `location` refers to the
// world's own entry, while the notes are moved out of the player's progress.
struct EndedBattle {
    const LocationTO& location;
    proto::BattleNotes notes;
    std::optional<proto::TarotUsedTimeTO> tarotUsedTime;
};

/// Closes the ongoing battle; a won one gives its rewards and its location's token.
EndedBattle endBattle(Player& player, bool won, bool asPvP)
{
    require(player.state().ongoingBattle.has_value(), "there is no battle to leave");
    // Taking the battle out of the state is what closes it, so a second exit finds none and cannot
    // collect the rewards again. The copy keeps the layers alive for the grant below.
    const proto::BattleTO battle = *std::exchange(player.state().ongoingBattle, {});
    EndedBattle ended{player.world().location(battle.locationId),
                      std::exchange(player.progress().battle, {}).value_or({})};
    require(ended.location.isPvPOrDefault() == asPvP, "this is the wrong exit for " + battle.locationId);

    if (const auto& tarot = ended.notes.usedTarotId)
        ended.tarotUsedTime = {.tarotId = *tarot, .lastUsedTime = player.tarotUsedTime(*tarot)};
    if (won) {
        player.earnToken(battle.locationId);
        for (const auto& layer : battle.layers)
            grantBattleRewards(player, layer.rewards);
    }
    return ended;
}

} // namespace

// Lists only locations whose event is running. Reading goes through `usedEntries`, so it also
// resets counts left from another run, which is why the player is not const.
proto::List<proto::LocationEntriesLeft> entriesLeft(Player& player)
{
    proto::List<proto::LocationEntriesLeft> entries;
    for (const auto& event : player.world().content().timedLocations) {
        for (const auto& id : event.locationIds) {
            // The floor of zero matters before the cast: a limit of 2 with 3 used would otherwise
            // turn -1 into a huge unsigned number.
            if (const proto::UsedEntries* used = usedEntries(player, event, id))
                entries.push_back(
                    {id, static_cast<std::uint32_t>(std::max(0, event.entryLimit.value_or(0) - used->count))});
        }
    }
    return entries;
}

void enterLocation(Call& call)
{
    const proto::ReqEnterLocation& request = *call.request.reqEnterLocation;
    Player& player = call.player;
    auto& reply = call.reply.respEnterLocation.emplace();
    // An open battle is answered with a result, not a refusal, and before anything is charged or
    // counted.
    if (player.state().ongoingBattle) {
        reply.result = proto::EnterLocationResult::HAS_ONGOING_MAP;
        return;
    }

    const LocationTO& location = call.world.location(request.id);
    admit(player, location);
    chargeEntry(player, location, request.currency);
    RolledRewards rolled = rollRewards(call, location);
    // Doubling must come before the deal, because the layers receive copies of the rewards and the
    // exit pays from those copies.
    doubleWithTarot(player, rolled.rewards);

    reply.result = proto::EnterLocationResult::ENTER_SUCCESS;
    reply.battleMap = dealBattle(call, location, rolled.rewards);
    player.state().ongoingBattle = reply.battleMap;
    // The notes carry what the battle itself does not show: the currency, for a PvP conflict, and
    // the guaranteed rewards, for the progress made on a win.
    player.progress().battle =
        proto::BattleNotes{.currency = request.currency, .resetRewardIds = rolled.resetRewardIds};
}

void exitLocation(Call& call)
{
    const bool won = call.request.reqExitLocation->isBattleWon;
    // The last argument says which exit this is; `endBattle` refuses a battle whose location is of
    // the other kind.
    const EndedBattle battle = endBattle(call.player, won, false);
    auto& reply = call.reply.respExitLocation.emplace();
    reply.tarotUsedTime = battle.tarotUsedTime;
    if (won) {
        reply.resetRewardId = battle.notes.resetRewardIds;
        recordWin(call.player, battle.location, battle.notes.resetRewardIds);
    }
}

void exitPvPLocation(Call& call)
{
    const proto::ReqPvPExitLocation& request = *call.request.reqPvPExitLocation;
    Player& player = call.player;
    const EndedBattle battle = endBattle(player, request.isBattleWon, true);
    const LocationTO& location = battle.location;
    auto& reply = call.reply.respPvPExitLocation.emplace();
    reply.tarotUsedTime = battle.tarotUsedTime;
    if (!request.isBattleWon)
        return;

    // The layer number comes from the request, so it is looked up among the location's layers
    // before it is used.
    const auto* layer = findRow(location.layers, &proto::LayerTemplateTO::layerNumber, request.layerNumber);
    require(layer, "no such layer");
    // The forced conflict is cleared as it is read, so it hits one win. Returning here leaves the
    // layers that the player already holds untouched.
    if (std::exchange(call.forced.conflict, false)) {
        // Mail can carry only gems, so an entry paid in coins is refunded at the gem price.
        reply.conflict = proto::PvPConflict{.currency = battle.notes.currency};
        player.mailGems(location.gemsCost, "Arena refund",
                        "A rival took that layer first. Your entry has been refunded.");
        return;
    }

    // Leaving comes before the new occupation is added, so the list in the reply can hold only
    // what was held before this win.
    reply.previouslyOccupiedLayers = player.leaveLayer(location.id);
    reply.pvpOccupy = proto::PvPOccupyTO{location.id, layer->layerNumber, player.now()};
    player.profile().pvpOccupyTO.push_back(*reply.pvpOccupy);
    rowFor(player.progress().occupations, &proto::OccupationStart::locationId, location.id).time = player.now();
    player.addHonour(layer->honourPoints);
}

void quickCombat(Call& call)
{
    const proto::ReqQuickCombat& request = *call.request.reqQuickCombat;
    Player& player = call.player;
    const LocationTO& location = call.world.location(request.locationId);
    // The token is earned by winning an ordinary battle at the location, so quick combat opens
    // after the first such win.
    require(player.hasToken(location.id) && !location.isPvPOrDefault(), location.id + " offers no quick combat");
    admit(player, location);
    // The package waives only the fee; the stamina below is charged either way. Without it, coins
    // are accepted even at a fee of zero, but gems only when the location sets a gem fee.
    if (!player.package(proto::ProductType::ProductType_QuickCombat)) {
        const int gemFee = location.quickCombatGemsCost.value_or(0);
        const bool inCoins = request.currency == Currency::CurrencyCoins;
        require(inCoins || (request.currency == Currency::CurrencyGems && gemFee > 0), "no such fee");
        player.spend(request.currency, inCoins ? location.quickCombatCoinsCost.value_or(0) : gemFee);
    }
    player.spend(Currency::CurrencyStamina, location.energyCost);

    auto& reply = call.reply.respQuickCombat.emplace();
    // A forced loss comes after the payment, so the fee, the stamina and any event entry stay
    // spent. The reply keeps its default values.
    if (std::exchange(call.forced.lostQuickCombat, false))
        return;
    const RolledRewards rolled = rollRewards(call, location);
    grantBattleRewards(player, rolled.rewards);
    recordWin(player, location, rolled.resetRewardIds);
    reply = {.isBattleWon = true, .rewards = rolled.rewards, .resetRewardId = rolled.resetRewardIds};
}

} // namespace tarrowind::devserver
