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
    _reader = std::make_unique<SocketReader>(Constants::maxReplySize());
    _socket = make<TcpSocket>();
    _socket->connected.add(*this, [] { Debug::log("Socket connected", Debug::CHANNEL_RPC); });
    _socket->received.add(*this, &SocketClient::onData);
    _socket->closed.add(*this, &SocketClient::onClosedByServer);
    _socket->failed.add(*this, &SocketClient::onSocketError);
    try {
        _socket->connect(Constants::host(), port);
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
                               std::string payload, Callback<SocketResponse> callback, Reply reply)
{
    _callback = std::move(callback);
    _awaited = reply;
    try {
        if (!_socket)
            throw std::logic_error("not connected");
        _socket->write(asBytes(SocketGatewayClientEncoder::encode(proxyReq, serverHeaderReq, std::move(payload))));
        _replyTimer.restart();
    } catch (const std::exception& error) {
        failFromLoop(std::string("Socket sendMessage error ") + error.what());
    }
}

void SocketClient::onData(ByteView bytes)
{
    std::optional<SocketResponse> response;
    try {
        response = _reader->readData(asText(bytes));
    } catch (const proto::FrameError& error) {
        Debug::logError(std::string("Socket frame error ") + error.what(), Debug::CHANNEL_RPC);
        return loseReply();
    } catch (const proto::DecodeError& error) {
        // The same request would bring the same bytes, so there is no hurry: the timer runs out and re-sends.
        Debug::logError(std::string("Socket reply error ") + error.what(), Debug::CHANNEL_RPC);
        return close();
    }

    if (!response)
        return _replyTimer.restart();
    _replyTimer.stop();
    _awaited = Reply::Ordinary;
    _callback(*response);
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
