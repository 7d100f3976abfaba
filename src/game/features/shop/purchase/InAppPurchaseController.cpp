/*
 * Takes a shop purchase from the tap to the goods: it checks the player's means, asks for
 * confirmation in a popup that suits the product, sends the request behind a waiting popup and, on
 * the reply, books the price and what was bought. The steps are joined by callbacks, which share
 * the product and the player that execute stores. The flow ends with dispatchCompleteSignal, be it
 * after a shortfall, a cancelled popup, an ended sale, a dropped request or a reply.
 */
#include "game/features/shop/purchase/InAppPurchaseController.h"

#include "base/Numbers.h"
#include "engine/ui/PopUpManager.h"
#include "game/clocks/GameClock.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/core/EventTracker.h"
#include "game/events/MenuEvents.h"
#include "game/features/shop/purchase/FlashSaleModel.h"
#include "game/features/shop/purchase/PurchasePopups.h"
#include "game/features/shop/purchase/ShopRequests.h"
#include "game/features/shop/timed/ActiveTimedProductPackagesContainer.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/shop/IShopProduct.h"
#include "game/model/shop/TimeProductPackage.h"
#include "game/rpc/RequestManager.h"
#include "game/ui/popups/ConfirmOrCancelPopup.h"
#include "game/ui/popups/ErrorPopup.h"
#include "game/ui/popups/currency/Shortfall.h"
#include "game/utils/StringUtils.h"
#include "proto/Operations.h"

namespace tarrowind {

namespace {

bool isPricedInGems(const IShopProduct& product)
{
    return product.priceCurrencyType() == proto::ProductCurrencyType::ProductCurrencyType_Gems;
}

// Whatever isn't priced in gems counts as priced in coins, here as in onReply.
proto::Currency priceCurrency(const IShopProduct& product)
{
    return isPricedInGems(product) ? proto::Currency::CurrencyGems : proto::Currency::CurrencyCoins;
}

// Lets a name of two lines stand within a sentence. Only the first break becomes a space, so a
// name of three lines keeps its second break.
std::string withoutFirstBreak(std::string name)
{
    if (const auto at = name.find('\n'); at != std::string::npos)
        name[at] = ' ';
    return name;
}

} // namespace

void InAppPurchaseController::execute()
{
    // Both are kept in fields because the popups and the reply call back after execute has
    // returned.
    _product = _event->purchase;
    _player = shared(signedInPlayer());
    if (!_product) {
        dispatchCompleteSignal();
        return;
    }

    // The call itself shows the player what is short, so all that is left here is to end the flow.
    if (!affordsOrShowsShortfall(priceCurrency(*_product), _product->price())) {
        dispatchCompleteSignal();
        return;
    }
    confirm();
}

void InAppPurchaseController::confirm()
{
    // A kind with a case returns once its popup is up, and the popup's callbacks carry the flow
    // on. A kind without one reaches the signal below, so that the flow still ends.
    switch (_product->productType()) {
    case proto::ProductType::ProductType_QuickCombat:
    case proto::ProductType::ProductType_Stamina: confirmTimedPackage(); return;
    case proto::ProductType::ProductType_Coins: confirmCoins(); return;
    case proto::ProductType::ProductType_Cards: {
        // This one buys at the tap, before it has closed; closed without a purchase, it ends the flow.
        const auto popup =
            make<ShopBuyCharacterConfirmPopUp>(_product, Callback<>{*this, &InAppPurchaseController::purchase});
        popup->addEventListener(PopupBase::POP_UP_CLOSE, *this, [this] {
            if (!_isPurchasing)
                dispatchCompleteSignal();
        });
        PopUpManager::instance().addPopUp(popup);
        return;
    }
    }
    dispatchCompleteSignal();
}

void InAppPurchaseController::confirmTimedPackage()
{
    const IShopProduct& product = *_product;
    const auto type = product.productType();
    std::string above;
    std::string below;
    // While a package of this kind runs, the player is told so by name and asked about the new one
    // with its price. Otherwise the question describes the kind and gives the price.
    if (const auto running = _player->getTimeProduct(type)) {
        above =
            StringUtils::format(Localization::getText("ShopAlreadyActiveTimeProduct"), running->shopProduct().name());
        below = StringUtils::format(Localization::getText("ShopBuyAlreadyActiveTimeProduct"), product.name(),
                                    product.price(), product.currencyString());
    } else {
        // The text id ends in the number of the enum's value, so 3 would give
        // "ShopProductItemTypeDescription_3". The texts must follow if those numbers change.
        const std::string kind = "ShopProductItemTypeDescription_" + std::to_string(static_cast<int>(type));
        above = StringUtils::format(Localization::getText("ShopShouldPurchaseProduct"), product.name(),
                                    Localization::getText(kind));
        below = StringUtils::format(Localization::getText("ShopGameCurrencyProductCost"), product.price(),
                                    product.currencyString());
    }
    PopUpManager::instance().addPopUp(
        make<ConfirmOrCancelPopup>(std::move(above), Callback<>{*this, &InAppPurchaseController::purchase},
                                   Callback<>{*this, [this] { dispatchCompleteSignal(); }}, std::move(below)));
}

void InAppPurchaseController::confirmCoins()
{
    const IShopProduct& product = *_product;
    PopUpManager::instance().addPopUp(make<ConfirmOrCancelPopup>(
        Localization::getText("shopBuyCoinsTitle"), Callback<>{*this, &InAppPurchaseController::purchase},
        Callback<>{*this, [this] { dispatchCompleteSignal(); }},
        StringUtils::format(Localization::getText("shopBuyCoinsMessage"), withoutFirstBreak(product.name()),
                            product.price(), product.currencyString())));
}

void InAppPurchaseController::purchase()
{
    // Set before anything else, because the close handler of the card popup reads it to tell a
    // purchase from a cancel.
    _isPurchasing = true;
    const auto request = make<BuyShopProductRPCCommand>(_product->id());
    request->onSuccess = {*this, &InAppPurchaseController::onReply};
    request->onDropped = {*this, &InAppPurchaseController::onDropped};
    // A sale's own product is sold only while its sale runs. Confirmed as the sale ends, or held in the queue behind
    // other requests meanwhile, it would reach the server too late and be refused.
    if (_product->hideInShop()) {
        request->isJudgedAsItLeaves = true;
        // The handler is kept in the request itself, so it holds the request by reference; a
        // shared pointer would make the request keep itself alive.
        request->onFirstSend = {*this, [this, &request = *request] {
                                    // The test uses the model as it is at this moment. It fails
                                    // when the sale's time is over, and also when a newer answer
                                    // has brought a sale without this product.
                                    if (_flashSales->sells(_product->id(), GameClock::instance().serverTime()))
                                        return;
                                    request.withdraw();
                                    onSaleEnded();
                                }};
    }
    // The wait shows first: a request withdrawn as it leaves, which an idle queue sends at once, takes it away again.
    _waitingPopup = make<InProgressPopup>();
    PopUpManager::instance().addPopUp(_waitingPopup);
    RequestManager::instance().sendRequest(request);
}

// The price is booked only in onReply, so a withdrawn request leaves nothing to give back. The
// waiting popup goes before the message comes, so that the two don't lie over each other.
void InAppPurchaseController::onSaleEnded()
{
    Debug::logWarning("The flash sale of " + _product->id() + " ended before its purchase left");
    closeWaitingPopup();
    PopUpManager::instance().addPopUp(make<ErrorPopup>(Localization::getText("flashSaleEndedTitle"),
                                                       Localization::getText("flashSaleEndedMessage"), true));
    dispatchCompleteSignal();
}

void InAppPurchaseController::closeWaitingPopup()
{
    // The popup may have left the screen by another way, so the manager is asked before it is
    // removed. Without a waiting popup this does nothing, so it can be called twice.
    if (_waitingPopup && PopUpManager::instance().isPopUp(*_waitingPopup))
        PopUpManager::instance().removePopUp(*_waitingPopup, true);
    _waitingPopup.reset();
}

void InAppPurchaseController::onDropped()
{
    // The queue's popup tells the player and offers the reload; nothing was paid.
    closeWaitingPopup();
    dispatchCompleteSignal();
}

void InAppPurchaseController::onReply(const proto::BaseResp& response)
{
    const proto::RespBuyShopProduct& reply = *response.respBuyShopProduct;
    PlayerProfile& profile = _player->profile();
    const int price = toInt(_product->price());
    // The price leaves the local balance only now that the server has replied. The goods follow
    // below, by the same kinds that confirm lets through.
    if (isPricedInGems(*_product))
        profile.spendGems(price, Constants::SOURCE_SHOP);
    else
        profile.spendCoins(price, Constants::SOURCE_SHOP);

    switch (_product->productType()) {
    case proto::ProductType::ProductType_QuickCombat:
    case proto::ProductType::ProductType_Stamina: applyTimedPackage(reply); break;
    case proto::ProductType::ProductType_Coins: applyCoins(reply); break;
    case proto::ProductType::ProductType_Cards: applyCards(reply); break;
    }

    // Only the reference is let go here, unlike in closeWaitingPopup, which also takes the popup
    // off the screen.
    _waitingPopup.reset();
    // Sent after the balance and the goods are booked, so that listeners who read the profile find
    // the new state. It names no product.
    dispatch(InAppPurchaseEvent(InAppPurchaseEvent::SUCCESS));
    dispatch(GameMenuEvent(GameMenuEvent::REFRESH));
    dispatchCompleteSignal();
}

void InAppPurchaseController::applyTimedPackage(const proto::RespBuyShopProduct& reply)
{
    // The price is paid and the server has the package; the next sync brings it. Until then the flow still ends,
    // so that the waiting popup goes.
    if (!reply.expiration) {
        Debug::logError("The purchase of " + _product->id() + " came back without its expiration");
        return;
    }
    // Must come before the lookup below, which is to find the package with its new expiry.
    _player->setExpirationProduct(*reply.expiration);
    // Nothing else on the shop's screen changes, so the package says that it runs, and for how long. Under a
    // reload's popup, which has cut this purchase off, the shop is gone.
    if (const auto package = _player->getTimeProduct(_product->productType()); package && !isCutOff())
        PopUpManager::instance().addPopUp(make<ActiveTimeProductDetailsPopUp>(package));

    const bool isQuickCombat = _product->productType() == proto::ProductType::ProductType_QuickCombat;
    // Both times are in milliseconds, so 3,600,000 between them makes 60 minutes. This is the time
    // left until the expiry, not the product's own length; some of it has passed on the way, so
    // 59.97 is rounded to 60 for the log.
    const double minutes =
        (static_cast<double>(reply.expiration->expiryTime) - GameClock::instance().serverTime()) / 60'000;
    EventTracker::logEvent(isQuickCombat ? Constants::EVENT_BUY_QUICK_COMBAT_PACKAGE
                                         : Constants::EVENT_BUY_STAMINA_PACKAGE,
                           {{"crystalPrice", toInt(_product->price())},
                            {"durationMins", toInt(roundHalfUp(minutes))},
                            {"productID", _product->id()}});
}

void InAppPurchaseController::applyCoins(const proto::RespBuyShopProduct& reply)
{
    if (!isCutOff())
        PopUpManager::instance().addPopUp(make<ShopCoinsPurchaseSuccessfulPopUp>(_product));
    // The amount comes from the reply, not from the product, and a reply without one adds 0. The
    // coins are booked even when the popup is left out.
    _player->profile().topupCoins(reply.coinsAmount.value_or(0), Constants::SOURCE_SHOP);
}

void InAppPurchaseController::applyCards(const proto::RespBuyShopProduct& reply)
{
    // Each copy is announced, though the collection holds a card once by its id.
    const int copies = toInt(_product->itemAmount());
    // With two cards in the reply and an amount of 3, addCharacter is called six times; an amount
    // of 0 adds nothing.
    for (const auto& card : reply.cards) {
        for (int copy = 0; copy < copies; ++copy)
            _player->profile().addCharacter(CharacterCard::cardFromTO(card), Constants::SOURCE_SHOP);
    }
}

} // namespace tarrowind
