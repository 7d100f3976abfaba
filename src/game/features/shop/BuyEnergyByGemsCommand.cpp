/*
 * Builds the request to buy energy with gems: the base class's request plus the two amounts,
 * passed on just as the constructor received them.
 */
#include "game/features/shop/BuyEnergyByGemsCommand.h"

#include "proto/Operations.h"

namespace tarrowind {

proto::ReqRepType BuyEnergyByGemsCommand::requestType() const
{
    return proto::ReqRepType::BuyEnergyByGems;
}

proto::BaseReq BuyEnergyByGemsCommand::buildReq() const
{
    auto request = AbstractRpcCommand::buildReq();
    request.reqBuyEnergyByGems =
        proto::ReqBuyEnergyByGems{.energyAmount = _energyAmount, .spendingGems = _spendingGems};
    return request;
}

} // namespace tarrowind
