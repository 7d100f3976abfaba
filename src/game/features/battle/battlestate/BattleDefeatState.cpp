/*
 * Lets the surviving enemies celebrate, then either reports the defeat or offers the player a paid
 * continue. When the base class's countdown runs out, the battle service is already stopped and
 * onCelebrationOver() chooses by the continue price. The popup is held weakly, so each later step
 * has to lock it again. A click on continue leads to the store when gems are short; otherwise it
 * pays, restores the fighters and returns to BATTLE once the popup has closed.
 */
#include "game/features/battle/battlestate/BattleDefeatState.h"

#include "game/core/Constants.h"
#include "game/features/battle/BattleService.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/events/BattleEndEvents.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/features/battle/popups/BattleGoToStorePopup.h"
#include "game/features/battle/popups/DefeatPopup.h"
#include "game/model/audits/BattleAudits.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/rpc/RequestManager.h"
#include "game/ui/popups/currency/BattleStorePopup.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

void BattleDefeatState::onEnterState(const BattleStateExtra&)
{
    celebrate(_battleModel->currentEnemies(), CELEBRATION_TIME);
}

void BattleDefeatState::onCelebrationOver()
{
    // A price of zero or less means that no continue is sold here, so the defeat is final at once.
    if (_battleModel->continuePrice() <= 0) {
        dispatch(BattleDefeatEvent());
        return;
    }

    const auto popup = make<DefeatPopup>();
    _defeatPopup = popup;
    showPrice();
    popup->onContinueClicked.add(_thisBattle, [this] { onContinueClicked(); });
    popup->onRetreatClicked.add(_thisBattle, [this] { dispatch(BattleDefeatEvent()); });
    PopUpManager::instance().addPopUp(popup);
}

void BattleDefeatState::showPrice()
{
    // This also runs when the store closes, and by then the popup may be gone.
    if (const auto popup = _defeatPopup.lock())
        popup->setValues(_battleModel->continuePrice());
}

void BattleDefeatState::onContinueClicked()
{
    const auto popup = _defeatPopup.lock();
    // A second click while the popup is closing must not charge the player again.
    if (!popup || popup->isClosing())
        return;
    // Having exactly the price is enough: at a price of 30, 30 gems pay and 29 lead to the store.
    if (signedInProfile().gems() < _battleModel->continuePrice()) {
        offerStore();
        return;
    }

    pay();
    restoreFighters();
    popup->close(Callback<>{_thisBattle, [this] { _service->setState(BattleService::BATTLE); }});
}

void BattleDefeatState::pay()
{
    BuyContinueAuditCommand audit;
    // The two validation calls must enclose the spending, so that the audit sees the profile
    // before and after it.
    audit.validationBefore();
    signedInProfile().spendGems(_battleModel->continuePrice(), Constants::SOURCE_BUY_CONTINUE);
    audit.validationAfter();
    RequestManager::instance().sendAuditChange(audit);
}

void BattleDefeatState::restoreFighters()
{
    // Health comes first, because the loop below passes over fighters without any.
    for (const auto& fighter : _battleModel->playerCharacters())
        fighter->setCurrentHealth(fighter->stats().maxHealth);

    for (const auto& fighter : _battleModel->allFighters()) {
        if (fighter->hasHealth()) {
            fighter->setState(State::GO_HOME);
            fighter->resetNormalAttackTimeLeft();
        }
    }
}

void BattleDefeatState::offerStore()
{
    const auto title =
        StringUtils::format(Localization::getText("notEnoughCurrencyPopupTitle"), Localization::getText("gems"));
    const auto message =
        StringUtils::format(Localization::getText("battleGoToStorePopupText"), _battleModel->continuePrice());

    const auto offer = make<BattleGoToStorePopup>(title, message);
    offer->onGoToStoreClick = {_thisBattle, [this] { openStore(); }};
    PopUpManager::instance().addPopUp(offer);
}

void BattleDefeatState::openStore()
{
    const auto store = make<BattleStorePopup>();
    // The defeat popup stays open behind the store, so the player can click continue again with
    // the new balance.
    store->onClosed = {_thisBattle, [this] { showPrice(); }};
    PopUpManager::instance().addPopUp(store);
}

} // namespace tarrowind
