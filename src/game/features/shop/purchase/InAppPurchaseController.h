#pragma once

#include "game/features/shop/ShopEvents.h"
#include "game/tasks/AsyncTask.h"
#include "proto/Operations.h"

namespace tarrowind {

class FlashSaleModel;
class GamePlayer;
class InProgressPopup;

/// Buys one product: checks the balance, asks, sends the request, and applies the reply. The price is paid
/// only once the server has agreed.
class InAppPurchaseController final : public AsyncTask {
public:
    void execute() override;

private:
    void confirm();
    void confirmTimedPackage();
    void confirmCoins();
    void purchase();
    void onSaleEnded();
    void onDropped();
    void closeWaitingPopup();
    void onReply(const proto::BaseResp& reply);
    void applyTimedPackage(const proto::RespBuyShopProduct& reply);
    void applyCoins(const proto::RespBuyShopProduct& reply);
    void applyCards(const proto::RespBuyShopProduct& reply);

    InjectEvent<InAppPurchaseEvent> _event{*this};
    Inject<FlashSaleModel> _flashSales{*this};
    std::shared_ptr<const IShopProduct> _product;
    std::shared_ptr<InProgressPopup> _waitingPopup;
    std::shared_ptr<GamePlayer> _player;
    bool _isPurchasing = false;
};

} // namespace tarrowind
