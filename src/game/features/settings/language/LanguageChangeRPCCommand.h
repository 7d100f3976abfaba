#pragma once

#include "game/rpc/AbstractRpcCommand.h"

#include <string>

namespace tarrowind {

/// Records the player's language on the server, which sends the texts of it from then on.
class LanguageChangeRPCCommand final : public AbstractRpcCommand {
public:
    explicit LanguageChangeRPCCommand(std::string languageId) : _languageId(std::move(languageId)) {}

    proto::ReqRepType requestType() const override;
    proto::BaseReq buildReq() const override;

private:
    std::string _languageId;
};

} // namespace tarrowind
