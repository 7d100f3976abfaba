#include "game/features/arena/quickcombat/QuickCombatTasks.h"

#include "engine/animation/Scheduler.h"
#include "engine/ui/PopUpManager.h"
#include "game/clocks/GameClock.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/events/SceneEvents.h"
#include "game/features/arena/quickcombat/QuickCombatConfirmPopUp.h"
#include "game/features/arena/quickcombat/QuickCombatRPCCommand.h"
#include "game/model/QuickCombatModel.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/rewards/BattleRewardData.h"
#include "game/model/rewards/RewardsUtils.h"
#include "game/model/shop/TimeProductPackage.h"
#include "game/rpc/RequestManager.h"
#include "game/ui/audio/AudioHelper.h"
#include "proto/Operations.h"

#include <utility>

namespace tarrowind {

namespace {

/// Adds the rewards of a won verdict, which the profile held back until the fight had been shown: once, and only to
/// the profile that holds them back, since a player that a reload has synced has them from the server.
void addTheRewards(QuickCombatModel& model)
{
    if (!signedInProfile().releaseCredit(std::exchange(model.heldBackRewards, 0)))
        return;
    RewardsUtils::addRewards(model.battleRewardData.get());
    signedInPlayer().updateRewardGuaranteeChanceData(model.locationId, model.resetRewardIds);
}

} // namespace

ShowQuickCombatAsyncTask::ShowQuickCombatAsyncTask(std::string locationId)
    : _locationId(std::move(locationId)),
      _location(GameContent::instance().hold(GameContent::instance().getMapLocation(_locationId)))
{
}

void ShowQuickCombatAsyncTask::onInit()
{
    AsyncTask::onInit();
    _model->locationId = _locationId;
    _model->quickCombatExecuted = false;
}

void ShowQuickCombatAsyncTask::execute()
{
    _popup = make<QuickCombatConfirmPopUp>(_locationId);
    _popup->addEventListener(QuickCombatConfirmScreen::CONFIRM, _popupListeners,
                             [this](const QuickCombatCurrencyEvent& event) { onConfirm(event.currency); });
    _popup->addEventListener(PopupBase::POP_UP_CLOSE, _popupListeners, [this] { onPopupClosed(); });
    PopUpManager::instance().addPopUp(_popup);
}

void ShowQuickCombatAsyncTask::onConfirm(unsigned currency)
{
    _popupListeners.reset();
    PlayerProfile& profile = signedInProfile();
    profile.setLastLocationRefId(_locationId);
    if (_location) {
        if (currency == static_cast<unsigned>(proto::Currency::CurrencyCoins))
            profile.spendCoins(_location->quickCombatCoinsCost.value_or(0), Constants::SOURCE_QUICK_COMBAT);
        else if (currency == static_cast<unsigned>(proto::Currency::CurrencyGems))
            profile.spendGems(_location->quickCombatGemsCost.value_or(0), Constants::SOURCE_QUICK_COMBAT);
    }
    _model->quickCombatExecuted = true;
    busFor<QuickCombatResponseEvent>().addEventListener(QuickCombatResponseEvent::QUICK_COMBAT_SUCCESS, _verdict,
                                                        [this] { onVerdict(); });
    dispatch(QuickCombatRequestEvent(QuickCombatRequestEvent::QUICK_COMBAT_REQUESTED, _locationId, currency));
}

void ShowQuickCombatAsyncTask::onVerdict()
{
    _verdict.reset();
    mainScheduler().delayCall(_verdict, RESULT_DELAY / 1000, [this] {
        // The popup fades out by itself while the result comes up.
        _popup->close();
        _popup.reset();
        dispatchCompleteSignal();
    });
}

void ShowQuickCombatAsyncTask::onEnded()
{
    // Ended on the fighting screen, after the verdict: the reload shows no fight, and the server has paid.
    addTheRewards(*_model);
}

void ShowQuickCombatAsyncTask::onPopupClosed()
{
    _popupListeners.reset();
    _popup.reset();
    dispatchCompleteSignal();
}

void QuickCombatRequestCommand::execute()
{
    const auto command = make<QuickCombatRPCCommand>(_event->locationId, _event->currency);
    command->onSuccess = {
        *this, [this, &command = *command](const proto::BaseResp& reply) {
            const proto::RespQuickCombat& verdict = *reply.respQuickCombat;
            const double applied = command.serverTimeApplied(reply);
            signedInProfile().settleEnergySpend(applied);
            payFeeIfTakenAfterTheWaiversEnd(applied);
            _model->battleWon = verdict.isBattleWon;
            _model->battleRewardData = std::make_shared<BattleRewardData>(verdict.rewards);
            _model->resetRewardIds.assign(verdict.resetRewardId.begin(), verdict.resetRewardId.end());
            // The server has paid them; they are added once the fight has been shown, and quoted until then.
            _model->heldBackRewards =
                verdict.isBattleWon
                    ? signedInProfile().holdBackCredit(RewardsUtils::creditOf(*_model->battleRewardData))
                    : 0;
            // Nobody is left to show the fight when a reload's popup has cut this off.
            if (isCutOff())
                addTheRewards(*_model);
            dispatch(QuickCombatResponseEvent(QuickCombatResponseEvent::QUICK_COMBAT_SUCCESS, _model->battleWon));
            dispatchCompleteSignal();
        }};
    // Energy regrows, so it is spent as the server will spend it: when the request leaves, not while it waits in
    // the queue behind others, or for the game to come back from the background. A package that waived the fee at
    // the confirm may have ended by then, and the server takes the fee after all.
    const bool wasFeeWaived = signedInPlayer().hasTimeProduct(proto::ProductType::ProductType_QuickCombat);
    command->onFirstSend = {*this, [this, wasFeeWaived] {
                                const auto* location = GameContent::instance().getMapLocation(_event->locationId);
                                if (!location)
                                    return;
                                if (wasFeeWaived) {
                                    payFeeUnlessWaived(*location, _event->currency);
                                    _feeWaiver =
                                        signedInPlayer().getTimeProduct(proto::ProductType::ProductType_QuickCombat);
                                }
                                signedInProfile().spendEnergy(location->energyCost, GameClock::instance().serverTime());
                            }};
    RequestManager::instance().sendRequest(command);
}

void QuickCombatRequestCommand::payFeeIfTakenAfterTheWaiversEnd(double serverTime)
{
    // A clock that the game had not heard moving on, or the time the request took to arrive, may have brought the
    // package's end before the server took the fight, and the fee with it.
    const auto waiver = std::exchange(_feeWaiver, nullptr);
    const auto* location = GameContent::instance().getMapLocation(_event->locationId);
    if (!waiver || !location || serverTime < waiver->expiryTime())
        return;
    signedInPlayer().endPackagesThatHaveRunOut();
    payFeeUnlessWaived(*location, _event->currency);
}

void QuickCombatRequestCommand::payFeeUnlessWaived(const proto::LocationTO& location, unsigned currency)
{
    if (signedInPlayer().hasTimeProduct(proto::ProductType::ProductType_QuickCombat))
        return;
    PlayerProfile& profile = signedInProfile();
    const bool inCoins = currency == static_cast<unsigned>(proto::Currency::CurrencyCoins);
    const int fee = inCoins ? location.quickCombatCoinsCost.value_or(0) : location.quickCombatGemsCost.value_or(0);
    // Short of it, the server refuses the fight, and the reload that follows brings its balances.
    if (fee > profile.balance(inCoins ? proto::Currency::CurrencyCoins : proto::Currency::CurrencyGems)) {
        Debug::logWarning("Quick combat at " + location.id + ": the fee of " + std::to_string(fee) +
                          " that a package waived is more than the player holds");
    } else if (inCoins) {
        profile.spendCoins(fee, Constants::SOURCE_QUICK_COMBAT);
    } else {
        profile.spendGems(fee, Constants::SOURCE_QUICK_COMBAT);
    }
}

void QuickCombatAddBattleRewardsTask::execute()
{
    if (!_model->battleWon || !_model->quickCombatExecuted)
        return;
    addTheRewards(*_model);
}

void QuickCombatShowResultTask::execute()
{
    if (!_model->quickCombatExecuted) {
        dispatchCompleteSignal();
        return;
    }
    AudioHelper::instance().stopSoundCategory(AudioHelper::CATEGORY_MUSIC);
    if (_model->battleWon) {
        dispatch(SceneTransferEvent(SceneTransferEvent::SCENE_BATTLE_COMPLETE));
        dispatchCompleteSignal();
        return;
    }
    dispatch(SceneTransferEvent(SceneTransferEvent::SCENE_BATTLE_DEFEAT));
    mainScheduler().delayCall(*this, DEFEAT_SECONDS, [this] {
        dispatch(SceneTransferEvent(SceneTransferEvent::SCENE_GAME_MENU));
        dispatchCompleteSignal();
    });
}

} // namespace tarrowind
