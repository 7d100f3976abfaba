#pragma once

#include "game/rpc/AbstractRpcCommand.h"

#include <string>

namespace tarrowind {

/// Asks which account, if any, a game-services player is linked to.
class GameAccountConflictCheckCommand final : public AbstractRpcCommand {
public:
    explicit GameAccountConflictCheckCommand(std::string gameServiceId) : _gameServiceId(std::move(gameServiceId)) {}

    proto::ReqRepType requestType() const override;
    proto::BaseReq buildReq() const override;

private:
    std::string _gameServiceId;
};

/// Another player's state, of which the linking reads the name.
class GetPlayerCommand final : public AbstractRpcCommand {
public:
    explicit GetPlayerCommand(std::string clide) : _clide(std::move(clide)) {}

    proto::ReqRepType requestType() const override;
    proto::BaseReq buildReq() const override;

private:
    std::string _clide;
};

} // namespace tarrowind
