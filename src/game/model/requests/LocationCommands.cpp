/*
 * Builds the requests that enter a location and end a normal or PvP battle, each adding its own
 * part to the base request.
 */
#include "game/model/requests/LocationCommands.h"

#include "proto/Operations.h"

namespace tarrowind {

proto::ReqRepType EnterMapLocationCommand::requestType() const
{
    return proto::ReqRepType::EnterLocation;
}

proto::BaseReq EnterMapLocationCommand::buildReq() const
{
    auto request = AbstractRpcCommand::buildReq();
    // The id and currency are set together, replacing the whole part.
    request.reqEnterLocation = proto::ReqEnterLocation{.id = _locationId, .currency = _currency};
    return request;
}

proto::ReqRepType ExitLocationCommand::requestType() const
{
    return proto::ReqRepType::ExitLocation;
}

proto::BaseReq ExitLocationCommand::buildReq() const
{
    auto request = AbstractRpcCommand::buildReq();
    request.reqExitLocation.ensure().isBattleWon = _battleWon;
    return request;
}

proto::ReqRepType PvPExitLocationCommand::requestType() const
{
    return proto::ReqRepType::PvPExitLocation;
}

proto::BaseReq PvPExitLocationCommand::buildReq() const
{
    auto request = AbstractRpcCommand::buildReq();
    auto& exit = request.reqPvPExitLocation.ensure();
    exit.isBattleWon = _battleWon;
    // Layer 0 is sent, while `NO_LAYER` (-1) leaves the field unset. The test looks at the layer
    // alone, not at the battle's result.
    if (_occupiedLayer > NO_LAYER)
        exit.layerNumber = _occupiedLayer;
    return request;
}

} // namespace tarrowind
