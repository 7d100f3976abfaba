#pragma once

#include "base/Bytes.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace tarrowind {

class Loop;
class SocketInbox;
class TcpSocket;

/// The Asio side of one connection of a `TcpSocket`, private to this folder. Its handlers only note
/// what has happened, and read what has come into the socket's inbox or a buffer of their own; `deliver` tells the
/// socket, so that no game code runs inside Asio.
class TcpConnection : public std::enable_shared_from_this<TcpConnection> {
public:
    TcpConnection(asio::io_context& context, TcpSocket& socket, SocketInbox* inbox);

    void connect(const std::string& host, int port);
    void write(ByteView bytes);
    void close();
    bool isOpen() const { return _socket != nullptr; }

    /// True when there was any news. Hands out a bounded amount of data at a time, so that a peer that
    /// floods the connection cannot hold up the loop.
    bool deliver(Loop& loop);
    /// News that the loop may be given now.
    bool hasNews() const { return !_news.empty() && !_isPaused; }
    /// Keeps the news until unpaused. A paused connection is not busy: whoever paused it waits for something else.
    void setPaused(bool paused) { _isPaused = paused; }

    /// Our own side has work left: opening, or bytes to send.
    bool isSending() const { return !_hasEnded && (!_isConnected || !_sending.empty()); }
    bool isAwaitingReply() const { return _isAwaitingReply; }
    std::chrono::steady_clock::duration silence() const { return std::chrono::steady_clock::now() - _lastTraffic; }

    /// Whether there has been no traffic since the peer was last found idle.
    bool isAtRest() const { return _isAtRest; }
    void markAtRest() { _isAtRest = true; }

private:
    using Tcp = asio::ip::tcp;
    static constexpr std::size_t READ_SIZE = 64 << 10;
    static constexpr std::size_t DELIVERY_SIZE = 4 * READ_SIZE;
    /// Reading stops while this much is waiting for the loop, and the peer's writes block.
    static constexpr std::size_t UNDELIVERED_LIMIT = 16 * READ_SIZE;

    template <class Endpoints>
    void connectTo(const Endpoints& endpoints);
    void onConnected();
    void readMore();
    void readWhatHasCome();
    /// Reads once, without waiting; false when nothing has come.
    bool readOnce(std::error_code& error);
    void sendQueued();
    void end(const std::error_code& error);
    void noteTraffic();

    TcpSocket* _socket;
    SocketInbox* _inbox;
    Tcp::resolver _resolver;
    Tcp::socket _stream;
    std::array<std::uint8_t, READ_SIZE> _readBuffer{};
    Bytes _queued;
    Bytes _sending;
    struct News {
        std::function<void(TcpSocket&)> tell;
        std::size_t size = 0;
    };
    std::deque<News> _news;
    std::size_t _undelivered = 0;
    bool _isReadingPaused = false;
    bool _isPaused = false;
    std::chrono::steady_clock::time_point _lastTraffic;
    bool _isConnected = false;
    bool _hasEnded = false;
    bool _isAwaitingReply = false;
    bool _isAtRest = false;
};

} // namespace tarrowind
