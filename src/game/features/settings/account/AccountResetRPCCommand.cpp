/*
 * Takes the base class's request and sets the reset payload in it, left at its defaults, to go
 * with the matching request type.
 */
#include "game/features/settings/account/AccountResetRPCCommand.h"

#include "proto/Operations.h"

namespace tarrowind {

proto::ReqRepType AccountResetRPCCommand::requestType() const
{
    return proto::ReqRepType::AccountReset;
}

proto::BaseReq AccountResetRPCCommand::buildReq() const
{
    auto request = AbstractRpcCommand::buildReq();
    request.reqAccountReset = proto::ReqAccountReset{};
    return request;
}

} // namespace tarrowind
