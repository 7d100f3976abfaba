#include "game/rpc/AbstractRpcCommand.h"

#include "base/TypeName.h"
#include "game/clocks/GameClock.h"
#include "game/rpc/RequestManager.h"
#include "game/rpc/RequestSession.h"
#include "game/rpc/socket/SocketResponse.h"
#include "platform/Timers.h"

#include <cmath>
#include <utility>

namespace tarrowind {

proto::BaseReq AbstractRpcCommand::buildReq() const
{
    return {.type = requestType()};
}

void AbstractRpcCommand::onResponse(SocketResponse& response)
{
    proto::BaseResp& body = *response.serverResp;
    GameClock::instance().syncWithServerTime(static_cast<double>(body.serverTime), response.heldFor);
    RequestManager::instance().session().deliverNotifications(body.notifications);
    _isReplyHeld = false;
    onSuccess(body);
}

void AbstractRpcCommand::replyApplied()
{
    if (std::exchange(_isReplyHeld, false))
        RequestManager::instance().finishHeldReply(*this, std::nullopt);
}

void AbstractRpcCommand::replyRefused(const std::string& reason)
{
    if (std::exchange(_isReplyHeld, false))
        RequestManager::instance().finishHeldReply(*this, reason);
}

double AbstractRpcCommand::serverTimeApplied(const proto::BaseResp& reply) const
{
    const auto replyTime = static_cast<double>(reply.serverTime);
    if (_sendings < 2 || !_serverTimeAtFirstSend)
        return replyTime;
    // The stored reply tells its own time instead when the server's clock has gone back since the first arrival.
    // Which of the two it is, the game's clock at the first sending tells, as it read the time of the first arrival.
    const double firstArrival = GameClock::instance().serverTime() - (monotonicTime() - _firstSentAt);
    const double readAtFirstSend = *_serverTimeAtFirstSend;
    return std::abs(firstArrival - readAtFirstSend) < std::abs(replyTime - readAtFirstSend) ? firstArrival : replyTime;
}

std::string AbstractRpcCommand::toString() const
{
    return typeName(typeid(*this));
}

void AbstractRpcCommand::announceSending()
{
    if (_sendings++ > 0)
        return;
    _firstSentAt = monotonicTime();
    // Before the login's reply the game has no clock.
    if (GameClock::instance().initialized())
        _serverTimeAtFirstSend = GameClock::instance().serverTime();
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
