/*
 * Fills the quick-combat part of a server request with the location and the chosen currency.
 */
#include "game/features/arena/quickcombat/QuickCombatRPCCommand.h"

#include "proto/Operations.h"

namespace tarrowind {

proto::ReqRepType QuickCombatRPCCommand::requestType() const
{
    return proto::ReqRepType::QuickCombat;
}

proto::BaseReq QuickCombatRPCCommand::buildReq() const
{
    // Starts from the base class's request, so that whatever it sets is kept.
    auto request = AbstractRpcCommand::buildReq();
    auto& quickCombat = request.reqQuickCombat.ensure();
    quickCombat.locationId = _locationId;
    quickCombat.currency = static_cast<proto::Currency>(_currency);
    return request;
}

} // namespace tarrowind
