#pragma once

#include "game/rpc/AbstractRpcCommand.h"

namespace tarrowind {

/// Asks the server to make the player new. It refuses more than one reset a day.
class AccountResetRPCCommand final : public AbstractRpcCommand {
public:
    proto::ReqRepType requestType() const override;
    proto::BaseReq buildReq() const override;
};

} // namespace tarrowind
