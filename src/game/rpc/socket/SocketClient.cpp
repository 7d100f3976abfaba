#include "game/rpc/socket/SocketClient.h"

#include "base/Unicode.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/rpc/socket/ReplyCutter.h"
#include "game/rpc/socket/SocketGatewayClientEncoder.h"
#include "game/rpc/socket/SocketReader.h"
#include "platform/net/StreamCutter.h"
#include "platform/net/TcpSocket.h"

#include <algorithm>

namespace tarrowind {

SocketClient::SocketClient() : _replyTimer(Constants::SOCKET_TIMEOUT, 1)
{
    _replyTimer.complete.add(*this, &SocketClient::onReplyTimeout);
}

SocketClient::~SocketClient()
{
    close();
}

bool SocketClient::connect(int port)
{
    close();
    _reader = std::make_unique<SocketReader>(Callback<SocketResponse&>{*this, &SocketClient::onReply},
                                             Callback<std::string>{*this, &SocketClient::failUnreadable});
    _socket = make<TcpSocket>();
    _socket->connected.add(*this, [] { Debug::log("Socket connected", Debug::CHANNEL_RPC); });
    _socket->arrived.add(*this, &SocketClient::onArrived);
    _socket->cut.add(*this, &SocketClient::onFrame);
    _socket->uncuttable.add(*this, &SocketClient::onFrameError);
    _socket->closed.add(*this, &SocketClient::onClosedByServer);
    _socket->failed.add(*this, &SocketClient::onSocketError);
    try {
        _socket->connect(Constants::host(), port,
                         std::make_unique<ReplyCutter>(Constants::maxReplySize(), MAX_QUOTED_BYTES));
    } catch (const std::exception& error) {
        failFromLoop(std::string("Socket connect error ") + error.what());
    }
    return isConnected();
}

void SocketClient::close()
{
    if (const auto socket = std::exchange(_socket, nullptr))
        socket->dispose();
    _reader.reset();
}

void SocketClient::abandonReply()
{
    _replyTimer.stop();
    close();
}

void SocketClient::sendMessage(const proto::ProxyReq& proxyReq, const proto::ServerHeaderReq& serverHeaderReq,
                               std::string payload, Callback<SocketResponse&> callback, Reply reply)
{
    _callback = std::move(callback);
    _awaited = reply;
    try {
        if (!_socket)
            throw std::logic_error("not connected");
        _socket->write(asBytes(SocketGatewayClientEncoder::encode(proxyReq, serverHeaderReq, std::move(payload))));
        _reader->awaitReply();
        // An answer still being decoded is dropped by the new request, and holds back the connection no more.
        _socket->resume();
        _wholeReplyDeadline = monotonicTime() + WHOLE_REPLY_TIME;
        awaitMore();
    } catch (const std::exception& error) {
        failFromLoop(std::string("Socket sendMessage error ") + error.what());
    }
}

void SocketClient::onArrived(std::size_t count, std::size_t frames)
{
    _reader->arrive(count, frames);
    // Bytes read only after the time for them had run out are a timed-out reply like any other. The reply was made
    // long ago by now, and its server time would set the game's clock back by the whole wait.
    if (isPastDeadline()) {
        _replyTimer.stop();
        return onReplyTimeout();
    }
    if (_reader->isAwaitingReply())
        awaitMore();
    else
        leaveIfUnasked();
}

void SocketClient::onFrame(CutPiece& frame)
{
    if (!_reader->take(frame)) {
        logUnaskedFrames();
        return abandonConnection();
    }
    // The answer is all here, however long it takes to decode. Whatever the connection brings next, its end
    // included, waits until the answer has been heard, as it came after it.
    _replyTimer.stop();
    _socket->pause();
}

void SocketClient::onFrameError(const std::string& error)
{
    Debug::logError("Socket frame error " + error, Debug::CHANNEL_RPC);
    loseReply();
}

/// Bytes that come while no reply is awaited leave the connection; whole frames among them are counted as they are
/// told, which they are next.
void SocketClient::leaveIfUnasked()
{
    if (!_reader->isAwaitingReply() && !_reader->isFrameAhead() && _reader->unreadCount() > 0)
        abandonConnection();
}

void SocketClient::onReply(SocketResponse& response)
{
    const auto socket = _socket;
    _awaited = Reply::Ordinary;
    _callback(response);
    // The callback may close this connection, or open another.
    if (_socket == socket) {
        _socket->resume();
        leaveIfUnasked();
    }
}

void SocketClient::logUnaskedFrames()
{
    const std::size_t count = _reader->takeUnaskedCount();
    Debug::logWarning("Dropped " + std::to_string(count) + " replies that answer no request", Debug::CHANNEL_RPC);
}

/// A server that says more than it was asked has broken the order of its replies, so that none that follows
/// on this connection can be trusted to answer the request before it. A request in flight is lost.
void SocketClient::abandonConnection()
{
    Debug::logWarning("Leaving a connection that carries data that nobody asked for", Debug::CHANNEL_RPC);
    loseReply();
}

void SocketClient::failUnreadable(const std::string& error)
{
    Debug::logError("Socket reply error " + error, Debug::CHANNEL_RPC);
    _replyTimer.stop();
    close();
    unreadableReplySignal.dispatch(error);
}

void SocketClient::onClosedByServer()
{
    Debug::log("Socket closed. Last unprocessed data: " + describeUnprocessedData(), Debug::CHANNEL_RPC);
    loseReply();
}

void SocketClient::onSocketError(const std::string& error)
{
    Debug::logError("Socket IO Error: " + error, Debug::CHANNEL_RPC);
    _replyTimer.stop();
    close();
    errorSignal.dispatch();
}

void SocketClient::onReplyTimeout()
{
    close();
    requestTimeoutSignal.dispatch();
}

/// Ten seconds of silence, but never past the time for the whole reply.
void SocketClient::awaitMore()
{
    const double now = monotonicTime();
    _replyDeadline = std::min(now + Constants::SOCKET_TIMEOUT, _wholeReplyDeadline);
    _replyTimer.reset();
    _replyTimer.setDelay(std::max(0.0, _replyDeadline - now));
    _replyTimer.start();
}

bool SocketClient::isPastDeadline() const
{
    return _replyTimer.isRunning() && monotonicTime() >= _replyDeadline;
}

void SocketClient::loseReply()
{
    close();
    if (!_replyTimer.isRunning())
        return;
    Debug::logWarning("Socket closed before receiving all data.", Debug::CHANNEL_RPC);
    _replyTimer.stop();
    socketClosedSignal.dispatch();
}

void SocketClient::failFromLoop(const std::string& logLine)
{
    Debug::logError(logLine, Debug::CHANNEL_RPC);
    _replyTimer.stop();
    close();
    callLater(*this, [this] { errorSignal.dispatch(); });
}

std::string SocketClient::describeUnprocessedData() const
{
    if (_awaited == Reply::Secret)
        return std::to_string(_reader->unreadCount()) + " bytes";
    return substring(toValidUtf8(_socket->unread()), 0, MAX_LOGGED_CHARACTERS);
}

} // namespace tarrowind
