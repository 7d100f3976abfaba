#pragma once

#include "game/rpc/AbstractRpcCommand.h"

namespace tarrowind {

/// Buys one product of the shop. The reply says what the player has gained.
class BuyShopProductRPCCommand final : public AbstractRpcCommand {
public:
    explicit BuyShopProductRPCCommand(std::string productId) : _productId(std::move(productId)) {}

    proto::ReqRepType requestType() const override;
    proto::BaseReq buildReq() const override;

private:
    std::string _productId;
};

/// Asks for the flash sale that runs, or the next one.
class RequestCurrentFlashSaleData final : public AbstractRpcCommand {
public:
    proto::ReqRepType requestType() const override;
    proto::BaseReq buildReq() const override;
};

} // namespace tarrowind
