/*
 * Fills in the two requests of the account linking: each command takes the base class's request
 * and adds its own part to it.
 */
#include "game/features/settings/gameservices/GameServicesCommands.h"

#include "game/utils/DeviceHelper.h"
#include "proto/Operations.h"

namespace tarrowind {

proto::ReqRepType GameAccountConflictCheckCommand::requestType() const
{
    return proto::ReqRepType::LinkedAccountConflictCheck;
}

proto::BaseReq GameAccountConflictCheckCommand::buildReq() const
{
    auto request = AbstractRpcCommand::buildReq();
    auto& check = request.reqLinkedAccountConflictCheck.emplace();
    (DeviceHelper::isIOS() ? check.gameCenterId : check.googlePlayId) = _gameServiceId;
    return request;
}

proto::ReqRepType GetPlayerCommand::requestType() const
{
    return proto::ReqRepType::GetPlayer;
}

proto::BaseReq GetPlayerCommand::buildReq() const
{
    auto request = AbstractRpcCommand::buildReq();
    request.reqGetPlayer = proto::ReqGetPlayer{.clide = _clide};
    return request;
}

} // namespace tarrowind
