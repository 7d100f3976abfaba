/*
 * Changes one stored account in place as the player spends, earns, unlocks, holds layers and gets
 * mail, with time read from the one moment given at construction. Lists in the account serve as
 * maps: a row is looked up by its key and in many places added on first use, so even some
 * questions write to the account. Energy is read out as a value, changed and written back whole.
 * Stored times are compared with that moment, so followClock has to shift them after a clock set
 * back before other rules read them.
 */
#include "devserver/Player.h"

#include "base/Numbers.h"
#include "devserver/Lists.h"
#include "rules/Progression.h"

#include <fmt/core.h>

#include <algorithm>

namespace tarrowind::devserver {

void Player::spend(proto::Currency currency, std::int64_t amount)
{
    if (currency == proto::Currency::CurrencyStamina)
        return spendEnergy(amount);
    const bool coins = currency == proto::Currency::CurrencyCoins;
    require(coins || currency == proto::Currency::CurrencyGems, "unknown currency");
    auto& balance = coins ? profile().coins : profile().gems;
    // An absent balance counts as 0. The bounds also make the narrowing below lossless, as the
    // result lies between 0 and the old balance.
    require(amount >= 0 && amount <= balance.value_or(0),
            fmt::format("cannot spend {} of {} {}", amount, balance.value_or(0), coins ? "coins" : "gems"));
    balance = static_cast<int>(balance.value_or(0) - amount);
}

void Player::spendEnergy(std::int64_t amount)
{
    // While a stamina package runs, energy costs nothing and the store stays as it is.
    if (package(proto::ProductType::ProductType_Stamina))
        return;
    rules::Harvestable store = energy();
    const int held = store.amountAt(_now);
    require(amount >= 0 && amount <= held, fmt::format("cannot spend {} of {} energy", amount, held));
    store.spendAt(amount, _now);
    setEnergy(store);
}

void Player::followClock()
{
    auto& latest = _account.lastRequestTime;
    rules::Harvestable store = energy();
    // Worked out before the latest time is overwritten at the end; a second call at the same
    // moment would find no set-back and clear this.
    _account.lastRequestFollowedSetBack = latest && *latest > _now;
    if (latest && *latest > _now) {
        // With the latest request at 10,000 and now 4,000, `back` is 6,000: a package due to end
        // at 15,000 now ends at 9,000 and still has 5,000 to run.
        const Time back = *latest - _now;
        store.followClockSetBack(static_cast<double>(back));
        for (auto& running : state().shopProductExpirations)
            running.expiryTime -= back;
        for (auto& used : state().tarotUsedTimes) {
            if (used.lastUsedTime > 0)
                used.lastUsedTime -= back;
        }
        for (auto& held : profile().pvpOccupyTO) {
            if (held.lastHarvestingTime > 0)
                held.lastHarvestingTime -= back;
        }
        // Moved like the harvest times, so that leaveLayer still measures the span held so far.
        for (auto& start : progress().occupations)
            start.time -= back;
    }
    // A store kept from before this rule may still lie ahead.
    store.settleAt(static_cast<double>(_now));
    setEnergy(store);
    latest = _now;
}

void Player::addCoins(int amount)
{
    profile().coins = wrappingSum(profile().coins.value_or(0), amount);
}

void Player::addGems(int amount)
{
    profile().gems = wrappingSum(profile().gems.value_or(0), amount);
}

void Player::addResource(const std::string& id, int amount)
{
    int& held = rowFor(profile().resources, &proto::ResourceTO::resourceId, _world.resource(id).id).amount;
    held = wrappingSum(held, amount);
}

void Player::spendResources(const std::vector<rules::ResourceAmount>& costs)
{
    // Works on a copy, so that a cost that cannot be met leaves the profile untouched. Two costs
    // of one resource add up: with 5 held, costs of 3 and 3 fail at the second, which finds 2.
    auto resources = profile().resources;
    for (const auto& cost : costs) {
        int& held = rowFor(resources, &proto::ResourceTO::resourceId, cost.resourceId).amount;
        require(cost.amount <= held, fmt::format("cannot spend {} of {} {}", cost.amount, held, cost.resourceId));
        held -= cost.amount;
    }
    profile().resources = std::move(resources);
}

rules::Harvestable Player::energy()
{
    return rules::Harvestable::populateFromTO(*profile().energy, _world.settings());
}

void Player::setEnergy(const rules::Harvestable& energy)
{
    // Only the cap and the harvest time are kept; the amount held follows from them, the world's
    // settings and the moment.
    profile().energy = proto::HarvestableTO{.maxCap = static_cast<std::int32_t>(energy.getMaxCap()),
                                            .lastHarvestTime = toInt64(energy.getLastHarvestTime())};
}

// A package has ended at its expiry time itself, as in dropEndedPackages. The pointer is into the
// account's list and goes stale once rows are added or erased.
proto::ShopProductExpirationTO* Player::package(proto::ProductType type)
{
    for (auto& running : state().shopProductExpirations) {
        if (running.expiryTime > _now && _world.product(running.productId).productType == type)
            return &running;
    }
    return nullptr;
}

bool Player::dropEndedPackages()
{
    return std::erase_if(state().shopProductExpirations,
                         [this](const auto& running) { return running.expiryTime <= _now; }) > 0;
}

void Player::addCard(const proto::CharacterCardTO& card)
{
    profile().cards.push_back(card);
    // Outlives the card: removeCard leaves the reference id here.
    addOnce(tokens().ownedCardRefId, card.refId);
}

proto::CharacterCardTO Player::grantCard(const std::string& refId)
{
    const proto::CharacterCardTO card = _world.makeCard(newCardId(), refId, 1);
    addCard(card);
    return card;
}

proto::CharacterCardTO& Player::card(int id)
{
    auto* card = findRow(profile().cards, &proto::CharacterCardTO::id, id);
    require(card, fmt::format("card {} is not the player's", id));
    return *card;
}

// Teams lose the id too, since teamCards refuses a team that names a card the player lacks.
void Player::removeCard(int id)
{
    eraseRows(profile().cards, &proto::CharacterCardTO::id, id);
    for (auto& team : profile().teamEntries)
        std::erase(team.teamCardIds, id);
}

proto::List<std::int32_t>& Player::activeTeam()
{
    // A missing entry for the active team is added here, which lets applyPreset fill the team of a
    // blank profile.
    return rowFor(profile().teamEntries, &proto::TeamEntriesTO::teamId, profile().activeTeam).teamCardIds;
}

proto::List<proto::CharacterCardTO> Player::teamCards()
{
    proto::List<proto::CharacterCardTO> cards;
    for (const int id : activeTeam())
        cards.push_back(card(id));
    return cards;
}

void Player::unlockTarot(const std::string& id)
{
    addOnce(profile().tarotIds, _world.tarot(id).id);
}

Time& Player::tarotUsedTime(const std::string& id)
{
    // Adds a row for a tarot that has none, so tarotUsesLeft may write to the account as well.
    return rowFor(state().tarotUsedTimes, &proto::TarotUsedTimeTO::tarotId, id).lastUsedTime;
}

int Player::tarotUsesLeft(const std::string& id)
{
    return rules::tarotUsesLeft(_world.tarot(id), tarotUsedTime(id), _now);
}

bool Player::hasToken(const std::string& id)
{
    return findRow(tokens().earnedTokens, &proto::TokenTO::refId, id) != nullptr;
}

void Player::earnToken(const std::string& id)
{
    rowFor(tokens().earnedTokens, &proto::TokenTO::refId, id);
}

bool Player::isUnlocked(const proto::LocationTO& location)
{
    return std::ranges::all_of(location.lockedByTokens, [this](const std::string& id) { return hasToken(id); });
}

void Player::setCookie(const std::string& name, const std::optional<std::string>& value)
{
    auto& cookies = tokens().cookies.ensure().cookies;
    if (value)
        rowFor(cookies, &proto::CookieTO::name, name).value = value;
    else
        eraseRows(cookies, &proto::CookieTO::name, name);
}

proto::LocationGuaranteeRewardTO& Player::guarantees(const proto::LocationTO& location)
{
    // The content may have gained guaranteed rewards since the record was made.
    auto& record = rowFor(state().locationGuaranteeRewards, &proto::LocationGuaranteeRewardTO::locationId, location.id);
    // Only the reward ids are taken from the fresh progress; what the record already holds for a
    // reward stays.
    for (const auto& entry : rules::startGuaranteeProgress(location, 0).guaranteeRewardsProgress)
        rowFor(record.guaranteeRewardsProgress, &proto::GuaranteeRewardProgressTO::rewardId, entry.rewardId);
    return record;
}

void Player::addHonour(int points)
{
    auto& rows = progress().honour;
    // The same points go to two rows, one for the week and one for the month, each added when its
    // period first scores.
    for (const Period period : {Period::weekAt(_now), Period::monthAt(_now)}) {
        auto row = std::ranges::find_if(rows, [&](const proto::PeriodHonour& honour) {
            return Period{honour.monthly, honour.start} == period;
        });
        if (row == rows.end())
            row = rows.insert(row, {.monthly = period.monthly, .start = period.start});
        row->points = wrappingSum(row->points, points);
    }
}

void Player::notify(proto::NotificationTO notification)
{
    notification.timestamp = _now;
    // The counter tells apart two notifications of the same millisecond, such as 5000-7 and
    // 5000-8. It sits outside the progress, so a preset that replaces the progress does not
    // restart it.
    notification.sequencedTimestamp = fmt::format("{}-{}", _now, ++_account.lastNotificationNumber);
    progress().mail.push_back({.notification = std::move(notification)});
}

void Player::mailGems(int amount, const std::string& title, const std::string& message)
{
    notify({.notificationType = proto::NotificationTypeTO::GemsReward,
            .message = message,
            .title = title,
            .autoClaim = true,
            .resourceRewardNotification = proto::ResourceRewardNotificationTO{.amount = amount}});
}

std::optional<proto::PVPLayerOccupiedLengthTO> Player::leaveLayer(const std::string& locationId)
{
    auto* held = findRow(profile().pvpOccupyTO, &proto::PvPOccupyTO::locationId, locationId);
    if (!held)
        return std::nullopt;
    const auto* start = findRow(progress().occupations, &proto::OccupationStart::locationId, locationId);
    const Time since = start ? start->time : givenHoldingStart(*held);
    const proto::PVPLayerOccupiedLengthTO length{.layer = held->layerNumber, .occupationLength = _now - since};

    auto& record =
        rowFor(state().pvpPreviousOccupiedLocations, &proto::PVPPreviousOccupiedLocationsTO::locationId, locationId);
    // One length is kept for each layer: a later hold replaces the earlier one.
    rowFor(record.previouslyOccupiedLayers, &proto::PVPLayerOccupiedLengthTO::layer, length.layer) = length;
    // Comes last, as `held` points into this list. The start row stays, which startGivenHoldings
    // allows for.
    eraseRows(profile().pvpOccupyTO, &proto::PvPOccupyTO::locationId, locationId);
    return length;
}

void Player::startGivenHoldings(const proto::AccountProgress& before)
{
    const auto& heldBefore = before.state->profile->pvpOccupyTO;
    for (auto& held : profile().pvpOccupyTO) {
        const auto* was = findRow(heldBefore, &proto::PvPOccupyTO::locationId, held.locationId);
        const auto* start = findRow(progress().occupations, &proto::OccupationStart::locationId, held.locationId);
        const auto* startWas = findRow(before.occupations, &proto::OccupationStart::locationId, held.locationId);
        const bool isGiven = !was || was->layerNumber != held.layerNumber;
        // The start of an earlier holding stays behind when it ends.
        const bool startIsGiven = start && (!startWas || startWas->time != start->time);
        // Skips a holding that the edit left alone, or whose start the edit itself supplied. A
        // move from layer 2 to layer 3 with the old start time goes on and gets a new start, as
        // does any holding without one.
        if (start && (!isGiven || startIsGiven))
            continue;
        rowFor(progress().occupations, &proto::OccupationStart::locationId, held.locationId).time =
            givenHoldingStart(held);
    }
}

Time Player::givenHoldingStart(proto::PvPOccupyTO& held) const
{
    // Gems would accrue from 1970 too.
    if (held.lastHarvestingTime <= 0)
        held.lastHarvestingTime = _now;
    // A harvest time yet to come would make the holding's length negative.
    return std::min<Time>(held.lastHarvestingTime, _now);
}

} // namespace tarrowind::devserver
