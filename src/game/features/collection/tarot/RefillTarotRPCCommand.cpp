/*
 * Adds the tarot card's id to the request that the base class builds, as the payload for the
 * RefillTarot type.
 */
#include "game/features/collection/tarot/RefillTarotRPCCommand.h"

#include "proto/Operations.h"

namespace tarrowind {

proto::ReqRepType RefillTarotRPCCommand::requestType() const
{
    return proto::ReqRepType::RefillTarot;
}

proto::BaseReq RefillTarotRPCCommand::buildReq() const
{
    auto request = AbstractRpcCommand::buildReq();
    request.reqRefillTarot = proto::ReqRefillTarot{.tarotId = _tarotId};
    return request;
}

} // namespace tarrowind
