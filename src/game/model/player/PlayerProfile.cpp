/*
 * Builds the player's holdings from a server message, then changes them under the rules for
 * spending, topping up, cards, teams, tarot cards and arena layers. Rows from the game content
 * give the lists of tarot cards and resources, and the message fills them in. A spend or gain
 * checks its amount before it touches a balance, then logs a usage event. Stamina takes two steps:
 * spendEnergy applies the spend and remembers the store before it, and settleEnergySpend later
 * replays it at the server's time. Calls back into GamePlayer serve team reports, owned cards and
 * the packages that waive a cost.
 */
#include "game/model/player/PlayerProfile.h"

#include "base/Numbers.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/core/EventTracker.h"
#include "game/core/Globals.h"
#include "game/model/RuleErrors.h"
#include "game/model/cards/TarotCard.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/shop/TimeProductPackage.h"
#include "proto/PlayerState.h"
#include "proto/Tuning.h"
#include "rules/Progression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace tarrowind {

namespace {

// Raised before it is used, so the first ticket is 1 and the starting 0 is not handed out as one.
struct LastCreditTicket {
    PlayerProfile::CreditTicket number = 0;
};

// Reads the global settings at the moment of the call, so the content has to be in place before a
// profile is built or its stamina replaced.
rules::Harvestable energyStoreOf(const proto::HarvestableTO& energy)
{
    return rules::Harvestable::populateFromTO(energy, GameContent::instance().globalSettings());
}

// Guards the indexing of the fixed array of teams: 0 to 4 pass, while -1 or 5 is logged and
// refused, and the caller then leaves its teams as they were.
bool isTeamIndex(int index)
{
    if (index >= 0 && index < PlayerProfile::TEAM_COUNT)
        return true;
    Debug::logError(fmt::format("There is no team {}", index));
    return false;
}

// Reads the card as it stands at the call, so the place of the call decides what is reported:
// evolveCharacter logs before the change, enchantCharacter after it.
void logCardEvent(std::string_view event, const CharacterCard& card)
{
    EventTracker::logEvent(event, {{"cardTemplateId", card.getRefId()},
                                   {"characterLevel", card.getLevel()},
                                   {"cardRarity", card.cardTemplate().rarity}});
}

} // namespace

// The energy is dereferenced unchecked, so the caller must have made sure that it is there.
// GamePlayer holds this profile as a member and is itself still under construction here: the
// reference may be stored, but nothing in this constructor may call through it.
PlayerProfile::PlayerProfile(const proto::PlayerProfileTO& profile, GamePlayer& player)
    : _player(player), _clide(profile.clide), _name(profile.name.value_or("")), _lang(profile.lang.value_or("")),
      _lastLocationRefId(profile.lastLocationRefId.value_or("")),
      _lastLoginTime(static_cast<double>(profile.lastLoginTime)), _xp(profile.xp.value_or(0)),
      _level(profile.level.value_or(0)), _coins(profile.coins.value_or(0)), _gems(profile.gems.value_or(0)),
      _energy(energyStoreOf(*profile.energy)), _occupations(profile.pvpOccupyTO.begin(), profile.pvpOccupyTO.end()),
      _lastClaimedRewardId(profile.lastClaimedRewardId),
      _lastClaimedRewardTime(static_cast<double>(profile.lastDailyRewardClaimTime))
{
    fillTarotCards(profile);
    for (const auto& card : profile.cards)
        _characters[card.id] = CharacterCard::cardFromTO(card);
    // Has to follow the cards, because a team entry is kept only if its card is already among the
    // characters.
    fillTeams(profile);
    fillResources(profile);
}

void PlayerProfile::fillTarotCards(const proto::PlayerProfileTO& profile)
{
    // The views point into the message's own strings, which outlive this call. An unlocked id that
    // the content lacks gets no card.
    const std::set<std::string_view> unlocked(profile.tarotIds.begin(), profile.tarotIds.end());
    for (const auto& tarot : GameContent::instance().tarotCards())
        _tarotCards.push_back(make<TarotCard>(tarot.id, unlocked.contains(tarot.id)));
    // Needs the list filled above. An id that is not in it leaves no card equipped.
    if (profile.equippedTarotId)
        _equippedTarotCard = getTarotCard(*profile.equippedTarotId);
}

void PlayerProfile::fillTeams(const proto::PlayerProfileTO& profile)
{
    // Reporting is off because the player is not yet fully built. An index out of range leaves
    // team 0 active.
    setActiveTeam(profile.activeTeam, false);
    // Cards are appended in the order of the message, which decides the leader. Two entries for
    // one team add up in that team.
    for (const auto& entry : profile.teamEntries) {
        if (!isTeamIndex(entry.teamId))
            continue;
        for (const int id : entry.teamCardIds) {
            if (hasCharacter(id))
                _teams[entry.teamId].push_back(id);
            else
                Debug::logError(fmt::format("Team {} lists card {}, which the player does not own", entry.teamId, id));
        }
    }
}

void PlayerProfile::fillResources(const proto::PlayerProfileTO& profile)
{
    // A later amount for one resource wins.
    std::map<std::string_view, int> amounts;
    for (const auto& held : profile.resources)
        amounts[held.resourceId] = held.amount;
    // The content decides which entries exist and in what order. With rows for wood and iron and a
    // message holding 5 iron and 2 of something unknown, the result is wood 0, iron 5, and the
    // unknown one is dropped.
    for (const auto& row : GameContent::instance().resources()) {
        const auto held = amounts.find(std::string_view(row.id));
        _resources.push_back({.resourceId = row.id,
                              .amount = held == amounts.end() ? 0 : held->second,
                              .hasCost = row.coinsCost.has_value(),
                              .costAmount = row.coinsCost.value_or(0)});
    }
}

// Enters one level at a time; at the last level, where no next template exists, nothing changes.
void PlayerProfile::levelUp()
{
    const auto* next = GameContent::instance().getPlayerNextLevelTemplate(_level);
    if (!next)
        return;
    rules::enterLevel(*next, _level, _xp, _energy);
    // A reward of zero is skipped, so that no gain event of 0 is logged.
    if (next->coinsReward > 0)
        topupCoins(next->coinsReward, Constants::SOURCE_LEVEL_UP);
    if (next->gemsReward > 0)
        topupGems(next->gemsReward, Constants::SOURCE_LEVEL_UP);
}

void PlayerProfile::topupCoins(int amount, std::string_view source)
{
    // A debug command may pass a negative amount to lower the balance, and logs no event. From any
    // other source a negative amount throws before the balance or the event log is touched.
    if (source != Constants::SOURCE_DEBUG_COMMAND) {
        if (amount < 0)
            throw PlayerTopupNegativeCoins(amount);
        EventTracker::logEvent(Constants::EVENT_GAIN_COINS,
                               {{"currencyAmount", amount}, {"fromSource", std::string(source)}});
    }
    _coins = wrappingSum(_coins, amount);
}

PlayerProfile::CreditTicket PlayerProfile::holdBackCredit(const Credit& credit)
{
    // Counted for the whole game, not for each profile: a holder that outlives a reload never lets go of the
    // credit that the new profile holds.
    const CreditTicket ticket = ++global<LastCreditTicket>().number;
    _heldBackCredit.emplace_back(ticket, credit);
    return ticket;
}

// Only the note of the credit goes; the balances stay as they are, so the caller adds the payment
// itself. A second release of the same ticket finds nothing and gives false.
bool PlayerProfile::releaseCredit(CreditTicket ticket)
{
    return std::erase_if(_heldBackCredit, [ticket](const auto& held) { return held.first == ticket; }) > 0;
}

PlayerProfile::Credit PlayerProfile::heldBackCredit() const
{
    // Starts from zeros, which is also the answer when nothing is held. Credits of 50 and 30 coins
    // give 80, and 30 once the first is released.
    Credit sum;
    for (const auto& [ticket, credit] : _heldBackCredit) {
        sum.xp = wrappingSum(sum.xp, credit.xp);
        sum.coins = wrappingSum(sum.coins, credit.coins);
        sum.gems = wrappingSum(sum.gems, credit.gems);
    }
    return sum;
}

void PlayerProfile::topupGems(int amount, std::string_view source)
{
    if (source != Constants::SOURCE_DEBUG_COMMAND) {
        if (amount < 0)
            throw PlayerTopupNegativeGems(amount);
        EventTracker::logEvent(Constants::EVENT_GAIN_GEM,
                               {{"currencyAmount", amount}, {"fromSource", std::string(source)}});
    }
    _gems = wrappingSum(_gems, amount);
}

void PlayerProfile::spendCoins(int amount, std::string_view source)
{
    spend(_coins, amount, source, "coins", Constants::EVENT_SPEND_COINS);
}

int PlayerProfile::balance(proto::Currency currency) const
{
    switch (currency) {
    case proto::Currency::CurrencyCoins: return _coins;
    case proto::Currency::CurrencyGems: return _gems;
    default: return 0;
    }
}

void PlayerProfile::spendGems(int amount, std::string_view source)
{
    spend(_gems, amount, source, "gems", Constants::EVENT_SPEND_GEM);
}

// The purse is a reference to the coins or the gems, so the subtraction changes the profile
// itself.
void PlayerProfile::spend(int& purse, int amount, std::string_view source, const char* spendType,
                          std::string_view event)
{
    // Comes before the check of the balance: with the package running, a quick combat succeeds
    // even on an empty purse, costs nothing and logs no spend.
    if (source == Constants::SOURCE_QUICK_COMBAT && _player.hasTimeProduct(proto::ProductType::ProductType_QuickCombat))
        return;
    // Spending the whole purse is allowed: of 100, a spend of 100 leaves 0, while 101 throws and
    // leaves 100. Past this check the subtraction can neither overflow nor go below zero.
    if (amount < 0 || amount > purse)
        throw InvalidResourceSpendingException(purse, amount, spendType);
    purse -= amount;
    EventTracker::logEvent(event, {{"currencyAmount", amount}, {"onSource", std::string(source)}});
}

void PlayerProfile::setEnergy(const proto::HarvestableTO& energy)
{
    _energy = energyStoreOf(energy);
    // A spend noted against the old store must not be replayed over the new one when its reply
    // comes.
    _unsettledSpend.reset();
}

// Only the latest spend is remembered: a new one replaces an earlier one still waiting for its
// reply, while a call with no points leaves that one waiting.
void PlayerProfile::spendEnergy(int points, double serverTime)
{
    if (points <= 0)
        return;
    // A clock that the game has not heard moving on, or the time the request takes to arrive, may bring the
    // package's end before the server takes the spend.
    if (const auto package = _player.getTimeProduct(proto::ProductType::ProductType_Stamina)) {
        // Nothing is taken yet. The store is noted as it stands, with its unchanged harvest time
        // as the mark to compare, so that the spend can still be made if the package turns out to
        // have ended.
        _unsettledSpend = EnergySpend{points, _energy, _energy.getLastHarvestTime(), package->expiryTime()};
        return;
    }
    // Copied before spendAt changes the store, since the replay has to start from here.
    const rules::Harvestable before = _energy;
    // The shortfall is in milliseconds: 90000 is logged as 90 seconds. It is only logged, and the
    // spend is noted for its reply all the same.
    if (const double shortfall = _energy.spendAt(points, serverTime); shortfall > 0)
        Debug::logError(fmt::format("Not enough stamina to enter. Diff: {} seconds", toInt(shortfall / 1000)));
    Debug::log(fmt::format("spent {}", points));
    _unsettledSpend = EnergySpend{points, before, _energy.getLastHarvestTime()};
}

void PlayerProfile::settleEnergySpend(double serverTime)
{
    // Taken out at once, so that a further reply finds nothing to settle. The last harvest time
    // serves as the mark of the store: if it differs from the one noted after the spend, the store
    // has moved on and is left alone.
    const auto spend = std::exchange(_unsettledSpend, std::nullopt);
    if (!spend || _energy.getLastHarvestTime() != spend->after)
        return;
    if (spend->waivedUntil) {
        // With a package ending at 5000, a reply timed 4999 keeps the spend waived, while one
        // timed 5000 has it made.
        if (serverTime < *spend->waivedUntil)
            return;
        Debug::log(fmt::format("spent {} after the stamina package's end", spend->points));
    }
    // Goes back to the store before the spend first; spending from the present one would take the
    // points twice.
    _energy = spend->before;
    _energy.spendAt(spend->points, serverTime);
}

void PlayerProfile::topupEnergy(int points)
{
    if (points > 0)
        _energy.topup(points);
}

void PlayerProfile::followClockSetBack(double milliseconds)
{
    _energy.followClockSetBack(milliseconds);
    // The pending spend moves along with the store. If its mark stayed behind, settleEnergySpend
    // would take the store for changed and drop the spend.
    if (_unsettledSpend) {
        _unsettledSpend->before.followClockSetBack(milliseconds);
        _unsettledSpend->after -= milliseconds;
        if (auto& end = _unsettledSpend->waivedUntil)
            *end -= milliseconds;
    }
    for (auto& held : _occupations) {
        // Set back by 2000, a harvest at 5000 becomes 3000. A time of 0 is left at 0 rather than
        // turned negative.
        if (held.lastHarvestingTime > 0)
            held.lastHarvestingTime -= toInt64(milliseconds);
    }
}

const Resource* PlayerProfile::getResource(std::string_view id) const
{
    const auto found = std::ranges::find(_resources, id, &Resource::resourceId);
    return found == _resources.end() ? nullptr : &*found;
}

Resource* PlayerProfile::findResource(std::string_view id)
{
    // The constness may be cast away because this method is not const, so the entry found is not
    // either.
    return const_cast<Resource*>(getResource(id));
}

void PlayerProfile::spendResource(int amount, const std::string& id)
{
    // An id without an entry is passed over without an error, so a caller that must refuse it
    // checks beforehand, as enchantCharacter does.
    auto* resource = findResource(id);
    if (!resource)
        return;
    if (amount > resource->amount)
        throw InvalidResourceSpendingException(resource->amount, amount, id);
    // A double holds the difference of any two ints exactly, where int arithmetic could overflow.
    resource->amount = toInt(static_cast<double>(resource->amount) - amount);
}

void PlayerProfile::topupResource(int amount, const std::string& id)
{
    auto* resource = findResource(id);
    // New means without an entry, not with an amount of zero: a resource that the content lists is
    // not new even at its first gain. Has to be noted before the entry is added.
    const bool isNew = resource == nullptr;
    if (isNew)
        resource = &_resources.emplace_back(Resource{.resourceId = id});
    resource->amount = wrappingSum(resource->amount, amount);

    // The collector's reports read the new total from itemAmount and the addition from currentAmount.
    EventTracker::logEvent(Constants::EVENT_GAIN_RESOURCE, {{"resourceId", resource->resourceId},
                                                            {"itemAmount", resource->amount},
                                                            {"currentAmount", amount},
                                                            {"isNewResource", isNew}});
}

std::shared_ptr<CharacterCard> PlayerProfile::getCharacterById(int id) const
{
    const auto found = _characters.find(id);
    return found == _characters.end() ? nullptr : found->second;
}

// Turns a missing card into an exception, so callers may use the result without a null check.
// Their shared pointer also keeps the card alive once it has left the map.
std::shared_ptr<CharacterCard> PlayerProfile::ownedCard(int id) const
{
    if (!hasCharacter(id))
        throw PlayerNotOwnCard(id);
    return getCharacterById(id);
}

CharacterCards PlayerProfile::getCharactersByStringId(std::string_view id) const
{
    CharacterCards cards;
    for (const auto& [cardId, card] : _characters) {
        const std::string_view refId = card->getRefId();
        // Without a "_", find gives npos and the whole id is compared. "knight" matches both
        // "knight" and "knight_2", but "knight_2" as the argument matches nothing, since the
        // compared part never holds a "_".
        if (refId.substr(0, refId.find('_')) == id)
            cards.push_back(card);
    }
    return cards;
}

void PlayerProfile::addCharacter(std::shared_ptr<CharacterCard> card, std::optional<std::string_view> source)
{
    if (source)
        EventTracker::logEvent(Constants::EVENT_GAIN_CHARACTER,
                               {{"cardTemplateId", card->getRefId()}, {"fromSource", std::string(*source)}});
    // The player is told before the card joins the map, so getCharacters does not list it yet
    // during this call.
    _player.updateOwnedCards(card->getRefId());
    const int id = card->id();
    _characters[id] = std::move(card);
}

std::shared_ptr<CharacterCard> PlayerProfile::addCharacterFromReward(const proto::BattleRewardTO& reward)
{
    auto card = CharacterCard::cardFromRewardTO(reward);
    addCharacter(card, Constants::SOURCE_BATTLE);
    return card;
}

void PlayerProfile::removeCharacter(int id)
{
    _characters.erase(id);
    std::erase(_teams[_activeTeam], id);
}

void PlayerProfile::evolveCharacter(int id, std::span<const int> materialIds)
{
    // Looked up before any material goes, so a card that is not owned throws with the materials
    // still in place.
    const auto card = ownedCard(id);
    for (const int materialId : materialIds)
        removeCharacter(materialId);
    // Logged before the evolution, so the event names the template and level that the card had.
    logCardEvent(Constants::EVENT_EVOLVE, *card);
    card->evolve();
}

void PlayerProfile::enchantCharacter(int id)
{
    const auto card = ownedCard(id);
    // Every cost is checked before anything changes, so that a refused one leaves the card and the purse as they were.
    for (const auto& cost : card->enchantedCardStatsClone()->getEnchantmentCosts()) {
        // A resource without an entry counts as 0 held. The refusal has to come here, because
        // spendResource would pass over such an id. Holding 3 against a cost of 5 throws.
        const auto* owned = getResource(cost.resourceId);
        if (const int held = owned ? owned->amount : 0; cost.amount > held)
            throw InvalidResourceSpendingException(held, cost.amount, cost.resourceId);
    }
    // The card is enchanted once, as the loop begins, and the costs it gives back are then paid.
    // The event after the loop carries the new state.
    for (const auto& cost : card->enchant())
        spendResource(cost.amount, cost.resourceId);
    logCardEvent(Constants::EVENT_ENCHANT, *card);
}

void PlayerProfile::disenchant(int id)
{
    const auto card = ownedCard(id);
    // The local pointer keeps the card readable after the map has let it go; the prices and the
    // event are still taken from it.
    _characters.erase(id);
    for (const auto& price : card->sellPrices())
        topupResource(price.amount, price.resourceId);
    logCardEvent(Constants::EVENT_DISENCHANT, *card);
}

void PlayerProfile::setActiveTeam(int index, bool report)
{
    // Other methods index the teams by the active one without a check and rely on this test to
    // keep it in range.
    if (!isTeamIndex(index))
        return;
    _activeTeam = index;
    if (report)
        _player.saveTeamSwitch();
}

CharacterCards PlayerProfile::currentTeamCharacterCards() const
{
    CharacterCards cards;
    for (const int id : currentTeamCharacterIds()) {
        // An id whose card is no longer owned is skipped, so there may be fewer cards than ids.
        if (auto card = getCharacterById(id))
            cards.push_back(std::move(card));
    }
    return cards;
}

std::shared_ptr<CharacterCard> PlayerProfile::getTeamLeader() const
{
    // Null for an empty team, and also when the first id has no card any more.
    return isTeamEmpty() ? nullptr : getCharacterById(currentTeamCharacterIds().front());
}

bool PlayerProfile::isCardIdInTheTeam(int id) const
{
    return std::ranges::count(currentTeamCharacterIds(), id) > 0;
}

bool PlayerProfile::isCardIdInAnyTeam(int id) const
{
    return std::ranges::any_of(_teams, [id](const auto& team) { return std::ranges::count(team, id) > 0; });
}

// The newcomer takes the very place of the card taken out, so replacing the first card changes the
// leader. From 4, 7, 9: swapping 7 for 5 gives 4, 5, 9; 7 for none gives 4, 9; none for 5 gives 4,
// 7, 9, 5.
void PlayerProfile::swapCardInTeam(const CharacterCard* takenOut, const CharacterCard* putIn)
{
    auto& team = _teams[_activeTeam];
    if (!takenOut) {
        if (putIn)
            team.push_back(putIn->id());
        return;
    }

    const auto slot = std::ranges::find(team, takenOut->id());
    // When the card to take out is not in the team, the other one is not added either.
    if (slot == team.end())
        return;
    if (putIn)
        *slot = putIn->id();
    else
        team.erase(slot);
}

// Takes the getter as a member pointer, so that health, attack and defence share one loop; speed
// is a double and has its own. An empty team gives 0.
int PlayerProfile::teamTotal(int (CharacterCard::*stat)() const) const
{
    int total = 0;
    for (const auto& card : currentTeamCharacterCards())
        total = wrappingSum(total, std::invoke(stat, *card));
    return total;
}

double PlayerProfile::getTotalSpeed() const
{
    double total = 0;
    for (const auto& card : currentTeamCharacterCards())
        total += card->getSpeed();
    return total;
}

std::shared_ptr<TarotCard> PlayerProfile::getTarotCard(std::string_view id) const
{
    const auto found = std::ranges::find(_tarotCards, id, &TarotCard::id);
    return found == _tarotCards.end() ? nullptr : *found;
}

void PlayerProfile::setTarotCard(const std::optional<std::string>& id)
{
    if (!id) {
        _equippedTarotCard = nullptr;
        Debug::log("Unequipping Tarot ");
    } else if (isTarotCardUnlocked(*id)) {
        _equippedTarotCard = getTarotCard(*id);
        Debug::log("Equipping Tarot " + *id);
    } else {
        // Reached for a locked card and for an unknown id alike; the card equipped before stays
        // equipped.
        Debug::logError("Tarot " + *id + " cannot be equipped");
    }
}

void PlayerProfile::unlockTarotCard(const std::string& id)
{
    const auto card = getTarotCard(id);
    if (!card) {
        Debug::logError(id + " is not valid.");
        return;
    }
    // The card object is shared, so everyone who holds it sees it unlocked.
    card->setUnlocked(true);
    EventTracker::logEvent(Constants::EVENT_GAIN_TAROT, {{"tarotId", id}});
}

bool PlayerProfile::isTarotCardUnlocked(std::string_view id) const
{
    const auto card = getTarotCard(id);
    return card && card->unlocked();
}

// Not the opposite of isTarotCardUnlocked: for an unknown id both are false.
bool PlayerProfile::isTarotCardLocked(std::string_view id) const
{
    const auto card = getTarotCard(id);
    return card && !card->unlocked();
}

proto::PvPOccupyTO* PlayerProfile::getOccupiedLocation(std::string_view locationId)
{
    proto::PvPOccupyTO* first = nullptr;
    // Goes through the whole list even after a match, to warn of each further entry; the first one
    // is the answer.
    for (auto& occupation : _occupations) {
        if (occupation.locationId != locationId)
            continue;
        if (first)
            Debug::logWarning(
                fmt::format("Found multiple occupied PVP locations {} stored. This shouldn't happen.", locationId));
        else
            first = &occupation;
    }
    return first;
}

void PlayerProfile::setOccupiedLocation(const proto::PvPOccupyTO& occupation)
{
    if (auto* held = getOccupiedLocation(occupation.locationId))
        *held = occupation;
    else
        _occupations.push_back(occupation);
}

void PlayerProfile::removeOccupiedLocation(std::string_view locationId)
{
    // Searches from the end. A reverse iterator's base lies one past its element, hence the step
    // back: in A, B, A the match for A is the third entry, its base the end of the list, and the
    // third is erased.
    const auto last =
        std::ranges::find(_occupations.rbegin(), _occupations.rend(), locationId, &proto::PvPOccupyTO::locationId);
    if (last != _occupations.rend())
        _occupations.erase(std::prev(last.base()));
}

void PlayerProfile::updateDailyRewardData(double time, int rewardId)
{
    if (rewardId != -1)
        _lastClaimedRewardId = rewardId;
    // NaN is unequal even to itself, so a plain comparison could not detect it. The id and the
    // time are judged apart: NaN with id 3 changes only the id.
    if (!std::isnan(time))
        _lastClaimedRewardTime = time;
}

} // namespace tarrowind
