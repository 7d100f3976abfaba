/*
 * Builds the PvP requests for new opponents, for the state of matches and for a harvest, each from
 * the location ids given at construction.
 */
#include "game/model/requests/PvPCommands.h"

#include "proto/Operations.h"

namespace tarrowind {

proto::ReqRepType MapMatchMakingCommand::requestType() const
{
    return proto::ReqRepType::MapMatchMaking;
}

proto::BaseReq MapMatchMakingCommand::buildReq() const
{
    auto request = AbstractRpcCommand::buildReq();
    // The ids are copied, not moved, so the command keeps its list and can build the request
    // again.
    request.reqMapMatchMaking.ensure().matchMakingMapRefIds.assign(_locationIds.begin(), _locationIds.end());
    return request;
}

proto::ReqRepType PVPRefreshCommand::requestType() const
{
    return proto::ReqRepType::RefreshPvPMatch;
}

proto::BaseReq PVPRefreshCommand::buildReq() const
{
    auto request = AbstractRpcCommand::buildReq();
    // Fills a field of the same name as in match making, but in the refresh request's own part.
    request.reqRefreshPvPMatch.ensure().matchMakingMapRefIds.assign(_locationIds.begin(), _locationIds.end());
    return request;
}

proto::ReqRepType ClaimPvPHarvestCommand::requestType() const
{
    return proto::ReqRepType::ClaimPvPHarvest;
}

proto::BaseReq ClaimPvPHarvestCommand::buildReq() const
{
    auto request = AbstractRpcCommand::buildReq();
    request.reqClaimPvPHarvest.ensure().locationId = _locationId;
    return request;
}

} // namespace tarrowind
