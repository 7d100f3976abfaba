/*
 * Decides whether the player can pay for another round of the battle. With enough stamina,
 * execute() goes straight to repeat(). Otherwise the price of the missing stamina is compared with
 * the player's gems: too few lead to the store, enough lead to the refill offer. The command is
 * asynchronous, so popup callbacks and events carry it on after execute() has returned.
 */
#include "game/features/battle/commands/BattleCheckCurrencyCommand.h"

#include "engine/ui/PopUpManager.h"
#include "game/core/Debug.h"
#include "game/events/BattleResultEvents.h"
#include "game/events/BuyEnergyEvent.h"
#include "game/events/EnergyRefillEvent.h"
#include "game/events/SceneEvents.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/features/battle/popups/BattleGoToStorePopup.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/Stamina.h"
#include "game/ui/popups/currency/BattleStorePopup.h"
#include "game/ui/popups/currency/RefillStaminaPopup.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

void BattleCheckCurrencyCommand::execute()
{
    Debug::log("Executing " + getLabel());

    const GamePlayer& player = signedInPlayer();
    if (canPayStamina(player, _battleModel->energyCost())) {
        repeat();
        return;
    }
    const int gemsNeeded = rules::energyRefillPrice(missingStamina(player), GameContent::instance().globalSettings());
    // The comparison is strict, so gems that exactly match the price are enough: with 10 gems and
    // a price of 10 the refill is offered.
    if (player.profile().gems() < gemsNeeded)
        offerStore(gemsNeeded);
    else
        offerRefill();
}

void BattleCheckCurrencyCommand::repeat()
{
    dispatch(RepeatBattleEvent());
    dispatchCompleteSignal();
}

void BattleCheckCurrencyCommand::offerStore(int gemsNeeded)
{
    const auto offer =
        make<BattleGoToStorePopup>(Localization::getText("battleReplayPopupTitle"),
                                   StringUtils::format(Localization::getText("battleReplayPopupText"), gemsNeeded));
    offer->onGoToStoreClick = {*this, &BattleCheckCurrencyCommand::openStore};
    PopUpManager::instance().addPopUp(offer);
}

void BattleCheckCurrencyCommand::openStore()
{
    const auto store = make<BattleStorePopup>();
    // Closing the store ends the command without a repeat, whatever was bought there. The battle
    // is not repeated until this check has run again.
    store->addEventListener(PopupBase::POP_UP_CLOSE, *this, [this] { dispatchCompleteSignal(); });
    PopUpManager::instance().addPopUp(store);
}

void BattleCheckCurrencyCommand::offerRefill()
{
    const auto offer = make<RefillStaminaPopup>(Callback<>{*this, [this] { dispatchCompleteSignal(); }});
    // Listening before the popup has a mediator, this hears of a purchase while the gems are still unspent.
    offer->addEventListener(BuyEnergyEvent::BUY, *this, &BattleCheckCurrencyCommand::onBuy);
    PopUpManager::instance().addPopUp(offer);
}

void BattleCheckCurrencyCommand::onBuy(const BuyEnergyEvent& purchase)
{
    // The gems are compared with the cost that the event carries, not with the price worked out in
    // execute().
    if (signedInProfile().gems() < purchase.cost) {
        dispatchCompleteSignal();
        return;
    }
    // The repeat is now certain: until the reply, the player must neither pay again nor leave.
    dispatch(DisableCurrentSceneEvent());
    // The battle is repeated when the refill event arrives, not at the purchase itself.
    addContextListener(EnergyRefillEvent::TYPE, &BattleCheckCurrencyCommand::repeat);
}

} // namespace tarrowind
