/*
 * Builds two shop requests on top of the common one from AbstractRpcCommand; in each class the
 * request type and the filled field belong together and must change together.
 */
#include "game/features/shop/purchase/ShopRequests.h"

#include "proto/Operations.h"

namespace tarrowind {

proto::ReqRepType BuyShopProductRPCCommand::requestType() const
{
    return proto::ReqRepType::BuyShopProduct;
}

proto::BaseReq BuyShopProductRPCCommand::buildReq() const
{
    auto request = AbstractRpcCommand::buildReq();
    request.reqBuyShopProduct = proto::ReqBuyShopProduct{.productId = _productId};
    return request;
}

proto::ReqRepType RequestCurrentFlashSaleData::requestType() const
{
    return proto::ReqRepType::CurrentFlashSale;
}

proto::BaseReq RequestCurrentFlashSaleData::buildReq() const
{
    auto request = AbstractRpcCommand::buildReq();
    // This request carries no values of its own, so an empty message marks the field as present.
    request.reqCurrentOrNextFlashSale.emplace();
    return request;
}

} // namespace tarrowind
