/*
 * Builds a player from a server state and keeps its profile, tokens, arena matches, reward
 * progress, tarot times and timed packages up to date. Many changes made here are applied locally
 * and then reported to the server as audits; report and flushReports do nothing unless the role is
 * SignedIn, so another player's object can be changed without sending anything. Collections that
 * grow during play are held to the limits of a state. When the server clock is set back, a
 * signed-in player shifts its stored times along with it.
 */
#include "game/model/player/GamePlayer.h"

#include "base/Numbers.h"
#include "game/clocks/GameClock.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/model/RuleErrors.h"
#include "game/model/audits/CardAudits.h"
#include "game/model/audits/CookieAudits.h"
#include "game/model/audits/LevelUpAuditCommand.h"
#include "game/model/audits/PlayerAudits.h"
#include "game/model/audits/TeamAudits.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/PlayerStateBounds.h"
#include "game/model/pvp/PvPMapMatch.h"
#include "game/model/requests/CardDrawCommands.h"
#include "game/model/shop/TimeProductPackage.h"
#include "game/rpc/RequestManager.h"
#include "proto/Operations.h"
#include "proto/PlayerState.h"
#include "rules/Progression.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace tarrowind {

namespace {

constexpr char FIRST_LOCATION[] = "theOldTower";

// Hands back the state it was given, so the check can stand inside the constructor's initializer
// list. Any other value of bounds skips the check.
const proto::PlayerStateTO& weighed(const proto::PlayerStateTO& state, GamePlayer::Bounds bounds)
{
    if (bounds == GamePlayer::Bounds::Weigh)
        checkPlayerStateBounds(state, ContentCounts::ofStore());
    return state;
}

// The pointer leads into the map itself and is valid only until that entry is erased.
template <class Map, class Key>
const typename Map::mapped_type* recordOrNull(const Map& map, const Key& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

// The first member made weighs the state, so that nothing is built from one that is refused.
GamePlayer::GamePlayer(const proto::PlayerStateTO& state, Role role, Bounds bounds)
    : ongoingBattle(weighed(state, bounds).ongoingBattle.toOptional()), _role(role), _clide(state.clide),
      _profile(*state.profile, *this),
      _tokens(role == Role::SignedIn ? *state.playerTokens : state.playerTokens.value_or({})),
      _leaderboardWins(state.leaderboardWins.begin(), state.leaderboardWins.end()),
      _claimedCollectionIds(state.claimedRewardCollectionIds.begin(), state.claimedRewardCollectionIds.end())
{
    for (const auto& match : state.pvpMaps)
        addPvPLocationMatch(match);
    setPvPPreviousDataLocations(state.pvpPreviousOccupiedLocations);
    for (const auto& record : state.locationGuaranteeRewards)
        _guaranteeProgress[record.locationId] = record;
    // The reset comes before the recorded times, which then overwrite it. The other way round, the
    // reset would wipe out what the state brought.
    for (const auto& tarot : GameContent::instance().tarotCards())
        resetTarotUsedTimes(tarot.id);
    for (const auto& used : state.tarotUsedTimes)
        updateTarotUsedTimes(used);
    for (const auto& expiration : state.shopProductExpirations)
        setExpirationProduct(expiration);

    // getInstance is tested for null here, so a player can be built without a clock and then
    // simply follows none. Players of other roles do not follow it either.
    if (auto* clock = GameClock::getInstance(); clock && role == Role::SignedIn) {
        clock->setBack.add(*this, &GamePlayer::followClockSetBack);
        clock->aboutToGoBack.add(*this, &GamePlayer::endPackagesThatHaveRunOut);
    }

    // Last, so that a state that is refused has reported nothing.
    if (ongoingBattle)
        setCookie(ongoingBattle->locationId, Constants::TRUE);
    // A missing cookie and an empty one are treated alike: both get the first location.
    if (_tokens.getCookie(Constants::LAST_LOCATION_UNLOCKED).value_or("").empty())
        setCookie(Constants::LAST_LOCATION_UNLOCKED, FIRST_LOCATION);
}

void GamePlayer::report(const AbstractAuditChange& audit) const
{
    if (_role == Role::SignedIn)
        RequestManager::instance().sendAuditChange(audit);
}

// Runs the change between the audit's two validations and reports it last. If a validation or the
// change throws, nothing is reported. A change made ahead of this call would escape
// validationBefore.
void GamePlayer::reportChange(AbstractAuditChange&& audit, const std::function<void()>& change) const
{
    audit.validationBefore();
    change();
    audit.validationAfter();
    report(audit);
}

void GamePlayer::flushReports() const
{
    if (_role == Role::SignedIn)
        RequestManager::instance().flushAudits();
}

void GamePlayer::saveProfileName(const std::string& name)
{
    reportChange(SaveProfileNameAuditCommand(name), [&] { _profile.setName(name); });
    flushReports();
}

// Each card of the current team must be owned. The first one that is not throws before anything is
// reported.
void GamePlayer::saveTeamCards()
{
    for (const int id : _profile.currentTeamCharacterIds()) {
        if (!_profile.hasCharacter(id))
            throw PlayerNotOwnCard(id);
    }
    report(SaveTeamAuditCommand(_profile.getTeamCardIdsInArray()));
    flushReports();
}

// Only reports the switch; the profile is not touched here.
void GamePlayer::saveTeamSwitch()
{
    report(SwitchTeamAuditCommand());
    flushReports();
}

void GamePlayer::enchantCard(int cardId)
{
    reportChange(EnchantCardAuditCommand(cardId), [&] { _profile.enchantCharacter(cardId); });
}

void GamePlayer::disenchantCard(int cardId)
{
    reportChange(DisenchantCardAuditCommand(cardId), [&] { _profile.disenchant(cardId); });
}

// Levels are gained one at a time, each with its own audit, and the template is fetched again for
// each new level. A player at level 3 with xp for level 5 sends two audits and ends at 5. Returns
// whether the level has moved.
bool GamePlayer::levelUp()
{
    const int levelBefore = _profile.level();
    while (rules::reachesLevel(_profile.xp(), GameContent::instance().getPlayerNextLevelTemplate(_profile.level())))
        reportChange(LevelUpAuditCommand(), [&] { _profile.levelUp(); });
    return _profile.level() != levelBefore;
}

void GamePlayer::setCookie(const std::string& name, const std::string& value)
{
    // The server keeps them with the state, and a state that holds more is refused: the next start would fail.
    if (_tokens.cookieCount() >= MAX_STATE_TOKENS && !_tokens.getCookie(name)) {
        // The flag lets the warning through once per player object; later refusals are silent.
        if (!std::exchange(_hasRefusedCookies, true))
            Debug::logWarning(fmt::format("Not setting cookie {} nor any other new one: the player holds {} already",
                                          name, MAX_STATE_TOKENS));
        // A refused cookie is neither stored nor reported. One that is already held can still get
        // a new value at the limit.
        return;
    }
    _tokens.setCookie(name, value);
    report(SetCookieAuditCommand(name, value));
}

// The removal is reported whether or not the cookie was held.
void GamePlayer::removeCookie(const std::string& name)
{
    _tokens.removeCookie(name);
    report(RemoveCookieAuditCommand(name));
}

// Each key is stored and reported separately, with a single flush after the last. An empty list
// still flushes.
void GamePlayer::finishOnboarding(const std::vector<std::string>& tutorialKeys)
{
    for (const auto& key : tutorialKeys) {
        _tokens.addOnBoardingToken(key);
        report(FinishOnboardingAuditCommand(key));
    }
    flushReports();
}

void GamePlayer::updateSettings()
{
    // The change is empty because this method alters no setting: it reports those that the tokens
    // hold at this moment.
    reportChange(UpdateSettingAuditCommand(_tokens.sharedSetting()), [] {});
}

void GamePlayer::saveSettings()
{
    updateSettings();
    flushReports();
}

// Ownership is checked first, so an unknown card costs nothing.
void GamePlayer::evolveCard(int cardId, std::span<const int> materialIds, proto::Currency currency)
{
    const auto card = _profile.getCharacterById(cardId);
    if (!card)
        throw PlayerNotOwnCard(cardId);

    using enum proto::Currency;
    using enum proto::EvolutionCostsType;
    // Only costs in the chosen currency are spent. For a card that lists 500 coins and 5 gems,
    // paying with coins takes the 500 and leaves the gems alone.
    for (const auto& cost : card->cardTemplate().evolutionCosts) {
        if (currency == CurrencyCoins && cost.type == EvolutionCost_Coins)
            _profile.spendCoins(cost.amount, Constants::SOURCE_EVOLUTION);
        else if (currency == CurrencyGems && cost.type == EvolutionCost_Gems)
            _profile.spendGems(cost.amount, Constants::SOURCE_EVOLUTION);
    }
    _profile.evolveCharacter(cardId, materialIds);
}

void GamePlayer::updateOwnedCards(const std::string& refId)
{
    if (!_tokens.hasOwnedCard(refId))
        _tokens.addOwnedCard(refId);
}

void GamePlayer::callToArmsBuyCard(bool useGems, Callback<proto::BaseResp&> onSuccess, Callback<> onDropped)
{
    std::shared_ptr<AbstractRpcCommand> command;
    if (useGems)
        command = make<BuyRandomCardByGemsCommand>();
    else
        command = make<BuyRandomCardByCoinsCommand>();
    command->onSuccess = std::move(onSuccess);
    command->onDropped = std::move(onDropped);
    RequestManager::instance().sendRequest(command);
}

void GamePlayer::callToArmsBulkBuyCard(bool useGems, Callback<std::vector<proto::CharacterCardTO>> onSuccess,
                                       Callback<> onDropped)
{
    const auto command = make<BuyRandomCardsInBulkCommand>(useGems);
    // The cards are copied out of the reply into a vector, so the caller's handler owns what it
    // receives and need not know the reply's type.
    command->onSuccess = {*this, [onSuccess](const proto::BaseResp& reply) {
                              const auto& cards = reply.respBuyBulkRandomCardByResource->cards;
                              onSuccess(std::vector<proto::CharacterCardTO>(cards.begin(), cards.end()));
                          }};
    command->onDropped = std::move(onDropped);
    RequestManager::instance().sendRequest(command);
}

bool GamePlayer::isMapLocked(std::string_view locationId) const
{
    // Timed locations have entry rules of their own.
    const auto& content = GameContent::instance();
    if (std::ranges::count(content.timedLocations(), locationId, &proto::TimedLocationTO::id) > 0)
        return false;
    const auto* location = content.getMapLocation(locationId);
    // A location that the content does not know counts as locked. A known one is locked until the
    // player holds the tokens it asks for.
    return !location || !_tokens.hasTokens(location->lockedByTokens);
}

// A resource the player has no entry for counts as 0, so it meets only a requirement of 0 or less.
// An empty list is met.
bool GamePlayer::hasEnoughResources(std::span<const Resource> requirements) const
{
    return std::ranges::all_of(requirements, [this](const Resource& required) {
        const auto* owned = _profile.getResource(required.resourceId);
        return (owned ? owned->amount : 0) >= required.amount;
    });
}

// The amount is worked out for the current server time, so it can differ between two calls with no
// change to the profile.
int GamePlayer::getCurrentEnergyAmount() const
{
    return _profile.energy().amountAt(GameClock::instance().serverTime());
}

double GamePlayer::getNextEnergyRemainingTime() const
{
    return _profile.energy().nextHarvestRemainingTime(GameClock::instance().serverTime());
}

bool GamePlayer::isCurrentEnergyFull() const
{
    // cmp_equal compares the values correctly even if the two integer types differ in sign.
    return std::cmp_equal(getCurrentEnergyAmount(), _profile.energy().getMaxCap());
}

// The caller shares ownership, so a match it holds stays alive after being replaced or let go
// here.
std::shared_ptr<const PvPMapMatch> GamePlayer::getPvPLocationMatch(std::string_view locationId) const
{
    const auto* match = recordOrNull(_pvpMatches, locationId);
    return match ? *match : nullptr;
}

// Adds a match or replaces the one with the same refId, then lets the oldest go while the
// opponents' cards exceed the limit. _pvpMatchCards must remain the sum over the matches held, so
// each path that adds or removes one adjusts it.
void GamePlayer::addPvPLocationMatch(const proto::PvPMapMatchTO& match)
{
    const auto cardsOf = [](const PvPMapMatch& held) {
        std::size_t cards = 0;
        for (const auto& layer : held.pvpMapLayers())
            cards += layer.characterCards.size();
        return cards;
    };
    auto made = std::make_shared<PvPMapMatch>(match);
    // The new cards are added before the replaced ones are taken off, so the unsigned total cannot
    // drop below zero. Replacing 40 cards by 25 gives 40 + 25 - 40 = 25.
    _pvpMatchCards += cardsOf(*made);
    if (const auto held = _pvpMatches.find(match.refId); held != _pvpMatches.end()) {
        _pvpMatchCards -= cardsOf(*held->second);
        held->second = std::move(made);
    } else {
        _pvpMatches.emplace(match.refId, std::move(made));
    }
    // A replaced match gets a new arrival number as well, so it counts as the newest and is the
    // last to be let go.
    _pvpMatchArrivals.insert_or_assign(match.refId, ++_pvpArrivals);

    if (_pvpMatchCards <= MAX_STATE_CARDS || _pvpMatches.size() == 1)
        return;
    Debug::logWarning(fmt::format("Letting the oldest arena matches go: they hold {} opponents, more than {}",
                                  _pvpMatchCards, MAX_STATE_CARDS));
    // If the limit were 100 and matches of 40, 40 and 30 cards had arrived in that order, the
    // total of 110 would cost the first one and leave 70. The match just added has the highest
    // number and stays, even if it exceeds the limit alone.
    while (_pvpMatchCards > MAX_STATE_CARDS && _pvpMatches.size() > 1) {
        const auto oldest =
            std::ranges::min_element(_pvpMatchArrivals, {}, [](const auto& each) { return each.second; });
        // The extracted node keeps the match alive for counting its cards. The arrival entry goes
        // last, because its key is what finds the match.
        const auto gone = _pvpMatches.extract(oldest->first);
        _pvpMatchCards -= cardsOf(*gone.mapped());
        _pvpMatchArrivals.erase(oldest);
    }
}

void GamePlayer::clearPvPData()
{
    _pvpMatches.clear();
    _pvpMatchArrivals.clear();
    // The running total has to be cleared with the matches, or later additions would let matches
    // go too early. Records of earlier occupations stay.
    _pvpMatchCards = 0;
    _profile.clearOccupiedLocations();
}

const proto::PVPPreviousOccupiedLocationsTO* GamePlayer::getPreviouslyOccupiedPvPData(std::string_view locationId) const
{
    return recordOrNull(_previousOccupations, locationId);
}

// Records how long a layer was held, updating its entry if there is one and otherwise appending
// it. The limit on locations applies only to a location without a record.
void GamePlayer::updatePreviouslyOccupiedLocations(const std::string& locationId,
                                                   const proto::PVPLayerOccupiedLengthTO& layer)
{
    // Held to what a state may hold: the next sync brings the server's records anew.
    auto found = _previousOccupations.find(locationId);
    if (found == _previousOccupations.end()) {
        if (const auto most = mostLocationRecords(ContentCounts::ofStore()); _previousOccupations.size() >= most) {
            Debug::logWarning(fmt::format("Not recording layers held before at {}: {} locations are recorded already",
                                          locationId, most));
            return;
        }
        found =
            _previousOccupations.emplace(locationId, proto::PVPPreviousOccupiedLocationsTO{.locationId = locationId})
                .first;
    }
    auto& layers = found->second.previouslyOccupiedLayers;
    bool isKnown = false;
    for (auto& entry : layers) {
        if (entry.layer == layer.layer) {
            entry.occupationLength = layer.occupationLength;
            isKnown = true;
        }
    }
    if (isKnown)
        return;
    // Makes room by dropping the entry at the front, the one appended earliest. Updating a layer
    // does not move it, so a recently updated one can be the one that goes.
    if (layers.size() >= MAX_STATE_HELD_LAYERS)
        layers.erase(layers.begin());
    layers.push_back(layer);
}

// Replaces the records as a whole: a location absent from the list loses its record, and of two
// records for one location the later stays.
void GamePlayer::setPvPPreviousDataLocations(std::span<const proto::PVPPreviousOccupiedLocationsTO> locations)
{
    _previousOccupations.clear();
    for (const auto& record : locations)
        _previousOccupations[record.locationId] = record;
}

void GamePlayer::updateRewardGuaranteeChanceData(const std::string& locationId, std::span<const std::string> rewardIds)
{
    // An existing record is advanced with the rewards just given. Without one, a known location
    // starts a new record from its content, and an unknown one gets a record holding only its id.
    if (const auto found = _guaranteeProgress.find(locationId); found != _guaranteeProgress.end())
        rules::advanceGuaranteeProgress(found->second, rewardIds);
    else if (const auto* location = GameContent::instance().getMapLocation(locationId))
        _guaranteeProgress[locationId] = rules::startGuaranteeProgress(*location, 1);
    else
        _guaranteeProgress[locationId] = {.locationId = locationId};
}

const proto::GuaranteeRewardProgressTO*
GamePlayer::getBattleRewardGuaranteeChanceProgressData(std::string_view locationId, std::string_view rewardId) const
{
    if (const auto* record = recordOrNull(_guaranteeProgress, locationId)) {
        // Searched from the back, so if a reward has several entries the last one is returned. The
        // pointer leads into this player's record and should not be kept across an update of it.
        for (const auto& entry : std::views::reverse(record->guaranteeRewardsProgress)) {
            if (entry.rewardId == rewardId)
                return &entry;
        }
    }
    return nullptr;
}

double GamePlayer::getTarotLastUsedTime(std::string_view tarotId) const
{
    const auto* time = recordOrNull(_tarotUsedTimes, tarotId);
    // NaN stands for a tarot without a record. It compares unequal even to itself, so callers need
    // an isnan test rather than ==.
    return time ? *time : NaN;
}

void GamePlayer::updateTarotUsedTimes(const proto::TarotUsedTimeTO& used)
{
    _tarotUsedTimes[used.tarotId] = static_cast<double>(used.lastUsedTime);
}

std::shared_ptr<TimeProductPackage> GamePlayer::getTimeProduct(proto::ProductType type) const
{
    const auto* package = recordOrNull(_timedPackages, type);
    return package ? *package : nullptr;
}

// Starts the timed package for a product's type. An unknown product is reported and leaves the
// running packages as they are.
void GamePlayer::setExpirationProduct(const proto::ShopProductExpirationTO& expiration)
{
    const auto product = GameContent::instance().getInGameCurrencyProduct(expiration.productId);
    if (!product) {
        Debug::logError("Expiration of the unknown product " + expiration.productId);
        return;
    }
    // There is one package per product type. The old one must be disposed before its slot is
    // overwritten below, because the assignment alone would only drop the pointer.
    clearTimedCurrency(product->productType());
    const auto package = make<TimeProductPackage>(product, static_cast<double>(expiration.expiryTime));
    package->timeUpSignal.addOnce(*this, &GamePlayer::clearTimedCurrency);
    _timedPackages[product->productType()] = package;
}

// The entry leaves the table before its package is disposed, so a lookup during the disposal finds
// none. A type without a package does nothing.
void GamePlayer::clearTimedCurrency(proto::ProductType type)
{
    if (const auto entry = _timedPackages.extract(type))
        entry.mapped()->dispose();
}

void GamePlayer::followClockSetBack(double milliseconds)
{
    _profile.followClockSetBack(milliseconds);
    for (auto& [id, time] : _tarotUsedTimes) {
        // Moves real times back with the clock, so the time elapsed since use stays the same:
        // 1000000 becomes 940000 when the clock goes back by 60000. Zero and NaN fail the test and
        // stay as they are.
        if (time > 0)
            time -= milliseconds;
    }
    for (const auto& [type, package] : _timedPackages)
        package->followClockSetBack(milliseconds);
}

void GamePlayer::endPackagesThatHaveRunOut()
{
    // A package that ends leaves the table.
    const TimedPackages packages = _timedPackages;
    // Walking a copy keeps the iteration valid while clearTimedCurrency erases from the table, and
    // its pointers keep each package alive until the loop is over.
    for (const auto& [type, package] : packages)
        package->endIfDue();
}

bool GamePlayer::hasClaimedCollectionReward(std::string_view collectionId) const
{
    return std::ranges::count(_claimedCollectionIds, collectionId) > 0;
}

// Claiming the same collection twice leaves one entry. The claim is only noted locally; nothing is
// reported here.
void GamePlayer::setCollectionRewardClaimed(const std::string& collectionId)
{
    if (!hasClaimedCollectionReward(collectionId))
        _claimedCollectionIds.push_back(collectionId);
}

void GamePlayer::onDispose()
{
    // The table is emptied before the first package is disposed, so nothing run by a disposal can
    // alter the map being walked.
    for (const auto& [type, package] : std::exchange(_timedPackages, {}))
        package->dispose();
}

} // namespace tarrowind
