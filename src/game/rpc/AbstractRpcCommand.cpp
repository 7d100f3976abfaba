#include "game/rpc/AbstractRpcCommand.h"

#include "base/TypeName.h"
#include "game/clocks/GameClock.h"
#include "game/rpc/RequestManager.h"
#include "game/rpc/RequestSession.h"
#include "game/rpc/socket/SocketResponse.h"

#include <utility>

namespace tarrowind {

proto::BaseReq AbstractRpcCommand::buildReq() const
{
    return {.type = requestType()};
}

void AbstractRpcCommand::onResponse(const SocketResponse& response)
{
    const proto::BaseResp& body = *response.serverResp;
    GameClock::instance().syncWithServerTime(static_cast<double>(body.serverTime), response.heldFor);
    RequestManager::instance().session().deliverNotifications(body.notifications);
    onSuccess(body);
}

std::string AbstractRpcCommand::toString() const
{
    return typeName(typeid(*this));
}

void AbstractRpcCommand::announceSending()
{
    if (std::exchange(_hasBeenSent, true))
        return;
    if (onFirstSend)
        onFirstSend();
    else if (isJudgedAsItLeaves && onFirstSend.hasLapsed())
        withdraw();
}

void AbstractRpcCommand::announceDropped()
{
    if (!std::exchange(_isDropped, true) && onDropped)
        onDropped();
}

} // namespace tarrowind
