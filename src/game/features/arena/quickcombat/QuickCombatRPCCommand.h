#pragma once

#include "game/rpc/AbstractRpcCommand.h"

namespace tarrowind {

/// Has the server fight a location's battle at once, for the fee in this currency.
class QuickCombatRPCCommand final : public AbstractRpcCommand {
public:
    QuickCombatRPCCommand(std::string locationId, unsigned currency)
        : _locationId(std::move(locationId)), _currency(currency)
    {
    }

    proto::ReqRepType requestType() const override;
    proto::BaseReq buildReq() const override;

private:
    std::string _locationId;
    unsigned _currency;
};

} // namespace tarrowind
