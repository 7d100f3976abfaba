#pragma once

#include "game/rpc/AbstractRpcCommand.h"

#include <optional>

namespace tarrowind {

/// Signs in by the installation key or the game services' player id. With neither it opens a new account.
class AllInOneLoginCommand final : public AbstractRpcCommand {
public:
    AllInOneLoginCommand(std::optional<std::string> cinta, const std::optional<std::string>& gameServiceId);

    proto::ReqRepType requestType() const override;
    proto::BaseReq buildReq() const override;

private:
    std::optional<std::string> _cinta;
    std::optional<std::string> _gameCenterId;
    std::optional<std::string> _googlePlayId;
};

/// Fetches the player's state, with the content and the art's location where those are out of date.
class SyncPlayerCommand final : public AbstractRpcCommand {
public:
    explicit SyncPlayerCommand(std::string langId, std::optional<std::string> username = {});

    proto::ReqRepType requestType() const override;
    proto::BaseReq buildReq() const override;

private:
    std::string _langId;
    std::optional<std::string> _username;
};

} // namespace tarrowind
