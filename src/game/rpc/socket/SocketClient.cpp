#include "game/rpc/socket/SocketClient.h"

#include "base/Unicode.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/rpc/socket/SocketGatewayClientEncoder.h"
#include "game/rpc/socket/SocketReader.h"
#include "platform/net/TcpSocket.h"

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
    _reader = std::make_unique<SocketReader>(Constants::maxReplySize(),
                                             Callback<SocketResponse&>{*this, &SocketClient::onReply},
                                             Callback<std::string>{*this, &SocketClient::failUnreadable});
    _socket = make<TcpSocket>();
    _socket->connected.add(*this, [] { Debug::log("Socket connected", Debug::CHANNEL_RPC); });
    _socket->received.add(*this, &SocketClient::onData);
    _socket->closed.add(*this, &SocketClient::onClosedByServer);
    _socket->failed.add(*this, &SocketClient::onSocketError);
    try {
        _socket->connect(Constants::host(), port, _reader.get());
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
        awaitMore();
    } catch (const std::exception& error) {
        failFromLoop(std::string("Socket sendMessage error ") + error.what());
    }
}

void SocketClient::onData(ByteView /*bytes*/)
{
    // Bytes read only after the time for them had run out are a timed-out reply like any other. The reply was made
    // long ago by now, and its server time would set the game's clock back by the whole wait.
    if (isPastDeadline()) {
        _replyTimer.stop();
        return onReplyTimeout();
    }
    // They are in the reader already.
    readReplies();
}

/// Every whole frame is read, so that none is left to pass for the answer to a later request.
void SocketClient::readReplies()
{
    bool hasAnswer = false;
    try {
        hasAnswer = _reader->readData();
    } catch (const proto::FrameError& error) {
        logUnaskedFrames();
        Debug::logError(std::string("Socket frame error ") + error.what(), Debug::CHANNEL_RPC);
        return loseReply();
    }
    if (logUnaskedFrames())
        return abandonConnection();

    if (!hasAnswer) {
        if (_reader->isAwaitingReply())
            awaitMore();
        else if (!_reader->getLastData().empty())
            abandonConnection();
        return;
    }
    // The answer is all here, however long it takes to decode. Whatever the connection brings next, its end
    // included, waits until the answer has been heard, as it came after it.
    _replyTimer.stop();
    _socket->pause();
}

void SocketClient::onReply(SocketResponse& response)
{
    const auto socket = _socket;
    _awaited = Reply::Ordinary;
    _callback(response);
    // The callback may close this connection, or open another.
    if (_socket == socket) {
        _socket->resume();
        readReplies();
    }
}

bool SocketClient::logUnaskedFrames()
{
    const std::size_t count = _reader->takeUnaskedCount();
    if (count > 0)
        Debug::logWarning("Dropped " + std::to_string(count) + " replies that answer no request", Debug::CHANNEL_RPC);
    return count > 0;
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

void SocketClient::awaitMore()
{
    _replyTimer.restart();
    _replyDeadline = monotonicTime() + _replyTimer.delay();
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
    constexpr std::size_t MAX_BYTES_PER_CHARACTER = 4;
    const std::string_view data = _reader->getLastData();
    if (_awaited == Reply::Secret)
        return std::to_string(data.size()) + " bytes";
    const std::string text = toValidUtf8(data.substr(0, MAX_LOGGED_CHARACTERS * MAX_BYTES_PER_CHARACTER));
    return substring(text, 0, MAX_LOGGED_CHARACTERS);
}

} // namespace tarrowind
