/*
 * Wires the shop's views to the context: the content's requests go out as context events, and news
 * of purchases, balances and sales comes in as calls on the view.
 */
#include "game/features/shop/screen/ShopMediators.h"

#include "engine/ui/PopUpManager.h"
#include "game/events/MenuEvents.h"
#include "game/utils/AnimationClockController.h"

namespace tarrowind {

void ShopContentMediator::initialize()
{
    addViewListener(ShopContent::REQUEST_FLASH_SALE_DATA, [this] { dispatch(FlashSaleRequestEvent()); });
    relay(InAppPurchaseEvent::PURCHASE);
    addContextListener(InAppPurchaseEvent::SUCCESS, [this] { view().onPurchaseSuccessful(); });
    addContextListener(GameMenuEvent::REFRESH, [this] { view().refresh(); });
    addContextListener(
        CurrentFlashSaleDataReceivedEvent::RECEIVED_CURRENT_FLASH_SALE,
        [this](const CurrentFlashSaleDataReceivedEvent& event) { view().flashSaleDataReceived(event.data); });
}

void InProgressMediator::initialize()
{
    constexpr double REMOVAL_DELAY = 0.2;
    // The shop hears the same event and reads the gems as it arrives, while the popup stays for
    // REMOVAL_DELAY more. The inner lambda binds the popup itself, not the mediator.
    addContextListener(InAppPurchaseEvent::SUCCESS, [this] {
        AnimationClockController::delayCall(view(), REMOVAL_DELAY,
                                            [&popup = view()] { PopUpManager::instance().removePopUp(popup, true); });
    });
}

} // namespace tarrowind
