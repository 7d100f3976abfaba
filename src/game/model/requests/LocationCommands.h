#pragma once

#include "game/rpc/AbstractRpcCommand.h"

#include <string>

namespace tarrowind {

/// Pays for a location's battle, and receives it.
class EnterMapLocationCommand final : public AbstractRpcCommand {
public:
    EnterMapLocationCommand(std::string locationId, proto::Currency currency)
        : _locationId(std::move(locationId)), _currency(currency)
    {
    }

    proto::ReqRepType requestType() const override;
    proto::BaseReq buildReq() const override;

private:
    std::string _locationId;
    proto::Currency _currency;
};

/// Ends the ongoing battle.
class ExitLocationCommand final : public AbstractRpcCommand {
public:
    explicit ExitLocationCommand(bool battleWon) : _battleWon(battleWon) {}

    proto::ReqRepType requestType() const override;
    proto::BaseReq buildReq() const override;

private:
    bool _battleWon;
};

/// Ends the ongoing PvP battle; a win names the layer that the player takes.
class PvPExitLocationCommand final : public AbstractRpcCommand {
public:
    static constexpr int NO_LAYER = -1;

    explicit PvPExitLocationCommand(bool isBattleWon, int layerNumber = NO_LAYER)
        : _battleWon(isBattleWon), _occupiedLayer(layerNumber)
    {
    }

    proto::ReqRepType requestType() const override;
    proto::BaseReq buildReq() const override;

private:
    bool _battleWon;
    /// The layer won and to be held; `NO_LAYER` for none.
    int _occupiedLayer;
};

} // namespace tarrowind
