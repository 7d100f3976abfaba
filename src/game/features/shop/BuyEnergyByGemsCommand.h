#pragma once

#include "game/rpc/AbstractRpcCommand.h"

namespace tarrowind {

/// Buys stamina. The reply holds the whole store as it then stands.
class BuyEnergyByGemsCommand final : public AbstractRpcCommand {
public:
    BuyEnergyByGemsCommand(int energyAmount, int spendingGems)
        : _energyAmount(energyAmount), _spendingGems(spendingGems)
    {
    }

    proto::ReqRepType requestType() const override;
    proto::BaseReq buildReq() const override;

private:
    int _energyAmount;
    int _spendingGems;
};

} // namespace tarrowind
