/*
 * Sends the flash sale request and finishes later, in the success callback, which turns the reply
 * into an optional sale, stores it in the model, announces it and then signals completion.
 */
#include "game/features/shop/purchase/RequestCurrentFlashSaleCommand.h"

#include "game/features/shop/ShopEvents.h"
#include "game/features/shop/purchase/FlashSaleModel.h"
#include "game/features/shop/purchase/ShopRequests.h"
#include "game/rpc/RequestManager.h"
#include "proto/Operations.h"

namespace tarrowind {

void RequestCurrentFlashSaleCommand::execute()
{
    const auto request = make<RequestCurrentFlashSaleData>();
    request->onSuccess = {*this, [this](const proto::BaseResp& reply) {
                              std::optional<proto::FlashSaleTO> sale;
                              // Either level of the reply may be missing. The sale then stays
                              // empty, and that too is stored and announced, so listeners learn
                              // that there is none.
                              if (reply.respCurrentOrNextFlashSale && reply.respCurrentOrNextFlashSale->flashSale)
                                  sale = *reply.respCurrentOrNextFlashSale->flashSale;
                              // The model takes its copy first, because the next line moves the
                              // sale away.
                              _flashSales->latest = sale;
                              dispatch(CurrentFlashSaleDataReceivedEvent(std::move(sale)));
                              dispatchCompleteSignal();
                          }};
    RequestManager::instance().sendRequest(request);
}

} // namespace tarrowind
