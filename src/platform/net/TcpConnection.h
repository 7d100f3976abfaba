#pragma once

#include "base/Bytes.h"
#include "platform/net/StreamCutter.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <array>
#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <variant>

namespace tarrowind {

class Loop;
class TcpSocket;

/// One connection of a `TcpSocket`, private to this folder. Its Asio socket is driven by the network's thread alone,
/// which resolves, connects, writes, reads and cuts there; the game's thread only posts to it, and takes its news in
/// order under the network's lock in `deliver`, so that no game code runs inside Asio and no memory is lent between
/// the two. Members are marked with the thread that may touch them.
class TcpConnection : public std::enable_shared_from_this<TcpConnection> {
public:
    TcpConnection(asio::io_context& context, std::mutex& lock, TcpSocket& socket, std::unique_ptr<StreamCutter> cutter);

    // The game's thread.
    void connect(const std::string& host, int port);
    void write(ByteView bytes);
    /// Nothing more is told, whatever the network's thread is doing; it closes the socket next.
    void close();
    bool isOpen() const { return _socket != nullptr; }

    /// True when there was any news. Hands out a bounded amount of data at a time, so that a peer that
    /// floods the connection cannot hold up the loop.
    bool deliver(Loop& loop);
    /// Keeps the news until unpaused. A paused connection is not busy: whoever paused it waits for something else.
    void setPaused(bool paused);

    // The game's thread, with the network's lock held.
    /// News that the loop may be given now.
    bool hasNews() const { return !_news.empty() && !_isPaused; }
    /// Our own side has work left: opening, or bytes to send.
    bool isSending() const { return !_hasEnded && (!_isConnected || _unsent > 0); }
    bool isAwaitingReply() const { return _isAwaitingReply; }
    std::chrono::steady_clock::duration silence() const { return std::chrono::steady_clock::now() - _lastTraffic; }
    /// Whether the network's thread is reading, or would read at once what the system holds for it.
    bool isTakingIn() const;
    /// Whether there has been no traffic since the peer was last found idle.
    bool isAtRest() const { return _isAtRest; }
    void markAtRest() { _isAtRest = true; }

private:
    using Tcp = asio::ip::tcp;
    static constexpr std::size_t READ_SIZE = 64 << 10;
    static constexpr std::size_t DELIVERY_SIZE = 4 * READ_SIZE;
    /// Reading stops while this much is waiting for the loop, and the peer's writes block.
    static constexpr std::size_t UNTOLD_LIMIT = 16 * READ_SIZE;

    struct Connected {};
    struct Received {
        Bytes bytes;
    };
    struct Arrived {
        std::size_t count;
        std::size_t pieces;
    };
    struct Uncuttable {
        std::string error;
    };
    struct Ended {
        bool isClosedByPeer;
        std::string reason;
        std::string unread;
    };
    using News = std::variant<Connected, Received, Arrived, CutPiece, Uncuttable, Ended>;

    static void tell(News& news, TcpSocket& socket);

    // The network's thread.
    template <class Endpoints>
    void connectTo(const Endpoints& endpoints);
    void onConnected();
    void readMore();
    void readWhatHasCome();
    /// Reads once, without waiting, and cuts what came; the count of bytes, 0 when nothing has come.
    std::size_t readOnce(std::deque<News>& news, std::error_code& error);
    void sendQueued();
    void shut();
    void end(const std::error_code& error);
    /// With the lock held.
    void noteTraffic();

    // The game's thread.
    TcpSocket* _socket;
    asio::io_context& _context;

    // The network's thread.
    std::unique_ptr<StreamCutter> _cutter;
    Tcp::resolver _resolver;
    Tcp::socket _stream;
    std::array<std::uint8_t, READ_SIZE> _readBuffer{};
    Bytes _queued;
    Bytes _sending;
    /// The cutter has refused what came.
    bool _isCutOver = false;
    /// Closed from the game's thread: nothing more is started.
    bool _isShut = false;

    // Under the lock.
    std::mutex& _lock;
    std::deque<News> _news;
    /// The bytes read and not yet told.
    std::size_t _untold = 0;
    /// The bytes written and not yet sent.
    std::size_t _unsent = 0;
    /// The socket's descriptor once connected, for the system to say whether anything waits in it.
    int _descriptor = -1;
    bool _isReading = false;
    bool _isReadingHeld = false;
    bool _isPaused = false;
    bool _isClosed = false;
    bool _isConnected = false;
    bool _hasEnded = false;
    bool _isAwaitingReply = false;
    bool _isAtRest = false;
    std::chrono::steady_clock::time_point _lastTraffic;
};

} // namespace tarrowind
