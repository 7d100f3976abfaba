/*
 * Builds the requests for drawing one card or a pack, which differ in type and in the field they
 * fill.
 */
#include "game/model/requests/CardDrawCommands.h"

#include "proto/Operations.h"

namespace tarrowind {

namespace {

// The result is sent as the request's resource id, so these words are part of the protocol.
std::string drawCurrencyName(bool useGems)
{
    return useGems ? "gems" : "coins";
}

} // namespace

proto::ReqRepType BuyRandomCardCommand::requestType() const
{
    return proto::ReqRepType::BuyRandomCardByResource;
}

proto::BaseReq BuyRandomCardCommand::buildReq() const
{
    // The base class builds the request first; only the draw's own part is added here.
    auto request = AbstractRpcCommand::buildReq();
    request.reqBuyRandomCardByResource.ensure().resourceId = drawCurrencyName(_useGems);
    return request;
}

proto::ReqRepType BuyRandomCardsInBulkCommand::requestType() const
{
    return proto::ReqRepType::BuyRandomBulkCardByResource;
}

proto::BaseReq BuyRandomCardsInBulkCommand::buildReq() const
{
    auto request = AbstractRpcCommand::buildReq();
    request.reqBuyBulkRandomCardByResource.ensure().resourceId = drawCurrencyName(_useGems);
    return request;
}

} // namespace tarrowind
