#pragma once

#include "game/rpc/AbstractRpcCommand.h"

namespace tarrowind {

/// Buys back every missing use of a tarot card. The reply names the gems that it cost.
class RefillTarotRPCCommand final : public AbstractRpcCommand {
public:
    explicit RefillTarotRPCCommand(std::string tarotId) : _tarotId(std::move(tarotId)) {}

    proto::ReqRepType requestType() const override;
    proto::BaseReq buildReq() const override;

private:
    std::string _tarotId;
};

} // namespace tarrowind
