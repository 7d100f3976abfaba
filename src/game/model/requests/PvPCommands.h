#pragma once

#include "game/rpc/AbstractRpcCommand.h"

#include <vector>

namespace tarrowind {

/// Asks for new opponents at these locations, giving up what the player holds there.
class MapMatchMakingCommand final : public AbstractRpcCommand {
public:
    explicit MapMatchMakingCommand(std::vector<std::string> locationIds) : _locationIds(std::move(locationIds)) {}

    proto::ReqRepType requestType() const override;
    proto::BaseReq buildReq() const override;

private:
    std::vector<std::string> _locationIds;
};

/// Asks how the matches at these locations now stand.
class PVPRefreshCommand final : public AbstractRpcCommand {
public:
    explicit PVPRefreshCommand(std::vector<std::string> locationIds) : _locationIds(std::move(locationIds)) {}

    proto::ReqRepType requestType() const override;
    proto::BaseReq buildReq() const override;

private:
    std::vector<std::string> _locationIds;
};

/// Collects the gems of the layer that the player holds at a location.
class ClaimPvPHarvestCommand final : public AbstractRpcCommand {
public:
    explicit ClaimPvPHarvestCommand(std::string locationId) : _locationId(std::move(locationId)) {}

    proto::ReqRepType requestType() const override;
    proto::BaseReq buildReq() const override;

private:
    std::string _locationId;
};

} // namespace tarrowind
