/*
 * Takes the request that the base class builds and adds the collection's id to it, as the payload
 * that goes with this command's request type.
 */
#include "game/features/collection/rewards/CardCollectionRewardRequestCommand.h"

#include "proto/Operations.h"

namespace tarrowind {

proto::ReqRepType CardCollectionRewardRequestCommand::requestType() const
{
    return proto::ReqRepType::CardCollectionRewardCollected;
}

proto::BaseReq CardCollectionRewardRequestCommand::buildReq() const
{
    auto request = AbstractRpcCommand::buildReq();
    request.reqCardCollectionRewardCollected = proto::ReqCardCollectionRewardCollected{.id = _collectionId};
    return request;
}

} // namespace tarrowind
