#pragma once

#include "game/rpc/AbstractRpcCommand.h"

namespace tarrowind {

/// Claims a completed collection's rewards. The reply names the collection and the ids of the cards made.
class CardCollectionRewardRequestCommand final : public AbstractRpcCommand {
public:
    explicit CardCollectionRewardRequestCommand(std::string collectionId) : _collectionId(std::move(collectionId)) {}

    proto::ReqRepType requestType() const override;
    proto::BaseReq buildReq() const override;

private:
    std::string _collectionId;
};

} // namespace tarrowind
