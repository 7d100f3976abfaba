/*
 * Pays for a location, asks the server for its battle and hands the reply to the battle model.
 * Gems and coins are taken at once in execute, stamina when the request first leaves. From there
 * the entry is either withdrawn and refunded by onEventEnded, or answered in onReply, which fills
 * the model and records the entry. Both ways complete the task, but a reply without a usable
 * battle shows a popup and leaves it uncompleted.
 */
#include "game/features/battle/tasks/EnterMapLocationAsyncTask.h"

#include "engine/ui/PopUpManager.h"
#include "game/clocks/GameClock.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/events/MenuEvents.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/features/battle/tasks/BattleUsageEvents.h"
#include "game/model/RuleErrors.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/requests/LocationCommands.h"
#include "game/model/timed/TimedLocationModel.h"
#include "game/rpc/RequestManager.h"
#include "game/ui/popups/ErrorPopup.h"
#include "proto/Operations.h"

namespace tarrowind {

void EnterMapLocationAsyncTask::checkRules(const std::string& locationId, proto::Currency currency)
{
    // Throws at the first broken rule, in the order team, lock, price, and changes nothing itself.
    // Energy is not compared here, so an entry by stamina passes once the team and the lock are in
    // order.
    const PlayerProfile& profile = signedInProfile();
    if (profile.isTeamEmpty())
        throw PlayerHasNoTeamCard();
    // An id without content is reported as a locked map. This also keeps the price checks below
    // from reading through a null location.
    const auto* const location = GameContent::instance().getMapLocation(locationId);
    if (!location || signedInPlayer().isMapLocked(locationId))
        throw MapIsLocked(locationId);
    // A balance equal to the price is enough: 50 gems against a cost of 50 pass, since 50 < 50 is
    // false, while 49 gems throw.
    if (currency == proto::Currency::CurrencyGems && profile.gems() < location->gemsCost)
        throw InvalidResourceSpendingException(profile.gems(), location->gemsCost, "gems");
    if (currency == proto::Currency::CurrencyCoins && profile.coins() < location->coinsCost)
        throw InvalidResourceSpendingException(profile.coins(), location->coinsCost, "coins");
}

void EnterMapLocationAsyncTask::execute()
{
    Debug::log("Enter location " + _locationId);
    // Has to come before spendPrice. It throws before anything is taken, and it proves that the
    // location exists, which the dereference on the next line relies on.
    checkRules(_locationId, _currency);
    spendPrice(*GameContent::instance().getMapLocation(_locationId));

    const auto request = make<EnterMapLocationCommand>(_locationId, _currency);
    // The callbacks are stored in the request, so they capture it by reference. A captured owning
    // pointer would make the request keep itself alive.
    request->onSuccess = {*this, [this, &request = *request](const proto::BaseResp& reply) {
                              onReply(reply, request.serverTimeApplied(reply));
                          }};
    // Energy regrows, so it is spent as the server will spend it: when the entry leaves, not while it waits in
    // the queue behind others, or for the game to come back from the background. An event may end meanwhile, also
    // when a reload has stopped this task, and the entry must not leave then.
    request->isJudgedAsItLeaves = true;
    request->onFirstSend = {*this, [this, &request = *request] {
                                const auto& location = *GameContent::instance().getMapLocation(_locationId);
                                // One reading of the clock serves both the event check and the
                                // energy spend, so the two cannot disagree about the moment.
                                const double now = GameClock::instance().serverTime();
                                if (!_timedLocationModel->canEnterTimedLocationAt(_locationId, now)) {
                                    request.withdraw();
                                    onEventEnded(location);
                                } else if (_currency == proto::Currency::CurrencyStamina) {
                                    signedInProfile().spendEnergy(location.energyCost, now);
                                }
                            }};
    RequestManager::instance().sendRequest(request);
}

void EnterMapLocationAsyncTask::spendPrice(const proto::LocationTO& location) const
{
    // Stamina matches neither branch, because its energy is spent in the onFirstSend callback.
    PlayerProfile& profile = signedInProfile();
    if (_currency == proto::Currency::CurrencyGems)
        profile.spendGems(location.gemsCost, Constants::SOURCE_BATTLE);
    else if (_currency == proto::Currency::CurrencyCoins)
        profile.spendCoins(location.coinsCost, Constants::SOURCE_BATTLE);
}

void EnterMapLocationAsyncTask::onEventEnded(const proto::LocationTO& location)
{
    Debug::logWarning("The event of " + _locationId + " ended before its entry left");
    // Set before the complete signal, since OnwardFromEntryCommand reads it through isWithdrawn to
    // choose between the battle and the way back to the menu.
    _isWithdrawn = true;
    // The server never had the entry, so the price that was taken here comes back.
    PlayerProfile& profile = signedInProfile();
    // Mirrors spendPrice. Stamina needs no refund, because a withdrawn request skips the branch
    // that spends energy.
    if (_currency == proto::Currency::CurrencyGems)
        profile.topupGems(location.gemsCost, Constants::SOURCE_BATTLE);
    else if (_currency == proto::Currency::CurrencyCoins)
        profile.topupCoins(location.coinsCost, Constants::SOURCE_BATTLE);
    PopUpManager::instance().addPopUp(make<ErrorPopup>(Localization::getText("timedLocationEndedTitle"),
                                                       Localization::getText("timedLocationEndedMessage"), true));
    dispatchCompleteSignal();
}

void EnterMapLocationAsyncTask::onReply(const proto::BaseResp& reply, double serverTimeApplied)
{
    const proto::RespEnterLocation& entry = *reply.respEnterLocation;
    // Success alone is not enough: without a battle map there would be nothing to parse, so that
    // reply counts as a failure too.
    if (entry.result != proto::EnterLocationResult::ENTER_SUCCESS || !entry.battleMap) {
        Debug::logError("Failed to enter location, server returned EnterLocationResult  " +
                        std::to_string(static_cast<int>(entry.result)) + ".");
        offerReload();
    } else if (!_battleModel->parseTO(*entry.battleMap)) {
        offerReload();
    } else {
        // Settles the energy that was spent when the request left, using the time that the request
        // worked out for this reply. Gems and coins need no such step, as their full price went in
        // spendPrice.
        if (_currency == proto::Currency::CurrencyStamina)
            signedInProfile().settleEnergySpend(serverTimeApplied);
        // Runs after the model has accepted the battle, so a refused or unreadable entry leaves no
        // cookie, no usage event and no used-up timed entry.
        recordEntry(entry.battleMap->locationId);
        dispatchCompleteSignal();
    }
}

void EnterMapLocationAsyncTask::recordEntry(const std::string& locationId)
{
    signedInPlayer().setCookie(locationId, Constants::TRUE);
    signedInProfile().setLastLocationRefId(locationId);
    dispatch(GameMenuEvent(GameMenuEvent::REFRESH));
    BattleUsageEvents::logEnter(locationId);
    _timedLocationModel->decreaseEntriesLeftIfNeeded(locationId);
}

void EnterMapLocationAsyncTask::offerReload()
{
    PopUpManager::instance().addPopUp(make<RpcErrorPopup>(Localization::getText("serverError"),
                                                          Localization::getText("serverErrorMessage"), true,
                                                          Localization::getText("retry")));
}

} // namespace tarrowind
