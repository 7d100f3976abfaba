#pragma once

#include "base/Callback.h"
#include "base/Object.h"
#include "proto/Forward.h"

#include <optional>
#include <string>

namespace tarrowind {

struct SocketResponse;

/// One request that needs an answer. A subclass keeps its parameters, names its operation and adds its
/// message to the body:
///
///     proto::BaseReq RefillTarotRPCCommand::buildReq() const
///     {
///         auto request = AbstractRpcCommand::buildReq();
///         request.reqRefillTarot = proto::ReqRefillTarot{.tarotId = _tarotId};
///         return request;
///     }
class AbstractRpcCommand : public Object {
public:
    /// Set before `RequestManager::sendRequest`. Failures are never reported: they end in a re-send or a
    /// reload. If the reply changes the player, the callback's owner must outlive the screen: a task does, and lives
    /// through a reload's popup until the reply has come. The reply is the callback's to take parts of, which nothing
    /// reads after it.
    Callback<proto::BaseResp&> onSuccess;

    /// Called once if the queue gives the request up unanswered, after a refusal or a send that failed, while the
    /// player is told and offered the reload. Whoever waits for the reply lets go here: `onSuccess` never comes.
    Callback<> onDropped;

    /// Called once, as the request first leaves: the moment at which the server will apply it. A change that
    /// depends on the time, such as spending energy that regrows, is made locally then.
    Callback<> onFirstSend;
    /// Set where `onFirstSend` judges whether the request may still leave. Such a request whose callback's owner is
    /// gone by then (a screen that a reload took away) is withdrawn, as nobody is left to judge it; any other leaves,
    /// and the reloaded game reads what it did. A task that owns it lives on through a reload's popup to judge it.
    bool isJudgedAsItLeaves = false;

    /// Keeps the request from leaving, when `onFirstSend` finds that what it asks for is gone: an offer or an event
    /// that ended while it waited in the queue, which the server would refuse. It is dropped unsent, `onSuccess`
    /// never comes, and the queue goes on with the next request.
    void withdraw() { _isWithdrawn = true; }
    bool isWithdrawn() const { return _isWithdrawn; }

    /// Called from `onSuccess`, whose work on the reply goes on off the call, on a worker: the queue sends nothing
    /// more until `replyApplied()`, or `replyRefused()`, which is met as a reply that the command cannot apply.
    void holdReply() { _isReplyHeld = true; }
    bool isReplyHeld() const { return _isReplyHeld; }
    void replyApplied();
    void replyRefused(const std::string& reason);

    virtual proto::ReqRepType requestType() const = 0;

    /// Called anew for every send, also for a repeated one.
    virtual proto::BaseReq buildReq() const;

    /// Takes a successful reply: sets the clock, hands over the notifications, then calls `onSuccess`.
    void onResponse(SocketResponse& response);

    /// The server's time at which the server applied this request, read from its reply, for what depends on it. A
    /// request that left once was applied as its reply was made. One that left again, after its reply was lost or
    /// read too late, was applied as it first arrived, and the server answers the repeat with the reply that it
    /// stored then, but at the time of the repeat: so it is the time of the first sending, on the clock that the
    /// reply has just set, unless the reply tells the time of the first arrival itself.
    double serverTimeApplied(const proto::BaseResp& reply) const;

    /// For log lines.
    virtual std::string toString() const;

    /// For the request manager, as it writes the request.
    void announceSending();

    /// For the request manager, as it gives the request up.
    void announceDropped();

private:
    int _sendings = 0;
    double _firstSentAt = 0;
    std::optional<double> _serverTimeAtFirstSend;
    bool _isWithdrawn = false;
    bool _isDropped = false;
    bool _isReplyHeld = false;
};

} // namespace tarrowind
