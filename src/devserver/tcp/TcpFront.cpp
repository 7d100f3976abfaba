#include "devserver/tcp/TcpFront.h"

#include "devserver/GameServer.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include <algorithm>
#include <chrono>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

// The sockets never block, and Asio only says when one is worth another look. So the work can be done by whoever
// holds the lock, which lets `isIdle` answer on its caller's thread with nothing half done elsewhere.
namespace tarrowind::devserver {

using asio::ip::tcp;

namespace {

constexpr std::size_t REQUEST_SIZE_LIMIT = 1 << 20;
/// A connection's next request waits while more of its earlier replies than this are still to be written, and so
/// does reading it: a peer that never reads makes the server hold about one reply, not one for each request.
constexpr std::size_t UNSENT_REPLY_LIMIT = 1 << 20;
constexpr std::chrono::milliseconds RETRY_INTERVAL{5};
/// How long a peer may leave its buffers full, taking nothing, before it counts as one that reads none of its replies:
/// long past the moment when what was written to a peer that reads has reached it.
constexpr std::chrono::seconds UNREAD_TIME{1};
/// How long the port waits before accepting again when a connection cannot be taken, for lack of descriptors above
/// all: the port stays readable meanwhile, and watching it at once would be told of it again and again.
constexpr std::chrono::milliseconds ACCEPT_PAUSE{50};

class Connection {
public:
    Connection(tcp::socket socket, GameServer& game)
        : _socket(std::move(socket)), _game(game), _lastTraffic(std::chrono::steady_clock::now())
    {
        asio::error_code ignored;
        _socket.non_blocking(true, ignored);
        _socket.set_option(tcp::no_delay(true), ignored);
    }

    tcp::socket& socket() { return _socket; }
    bool isOpen() const { return _socket.is_open(); }
    bool hasOutput() const { return isOpen() && !_output.empty(); }
    bool hasOutputDue() const { return hasOutput() && _output.front().due <= _game.now(); }
    /// Output is due that the peer can be expected to take: it has not left its buffers full, taking nothing, for long.
    bool hasOutputToWrite() const
    {
        return hasOutputDue() && !(_peerIsFull && std::chrono::steady_clock::now() - _lastTaken >= UNREAD_TIME);
    }
    /// Whether its requests are read and answered now, rather than left until its replies have gone.
    bool takesRequests() const { return isOpen() && _unsent <= UNSENT_REPLY_LIMIT; }
    /// A wait for its next bytes is under way.
    bool isWatched = false;
    /// When bytes last came from the peer or went to it; when it was accepted, before any did.
    std::chrono::steady_clock::time_point lastTraffic() const { return _lastTraffic; }

    void close()
    {
        asio::error_code ignored;
        _socket.close(ignored);
    }

    /// Reads and answers what has come, as long as the connection takes requests. Call it with the socket watched for
    /// reading then, so that whatever comes after the reading stops is told.
    void work()
    {
        bool isDrained = false;
        bool peerIsThere = true;
        try {
            while (takesRequests()) {
                if (const auto request = _reader.next()) {
                    queue(_game.handle(*request, std::exchange(_isNew, false)));
                    write();
                } else if (isDrained) {
                    break;
                } else {
                    const Read read = readSome();
                    isDrained = read != Read::More;
                    peerIsThere = read != Read::Gone;
                }
            }
        } catch (const std::exception&) {
            // After a bad length there is no telling where the next frame begins.
            close();
        }
        if (!peerIsThere)
            close();
    }

    void write()
    {
        while (hasOutputDue()) {
            Output& next = _output.front();
            asio::error_code error;
            // A paced piece goes a byte at a time, the next one due only once its time has come.
            const std::size_t left = next.bytes.size() - next.written;
            const std::size_t size = next.pace > 0 ? std::min<std::size_t>(left, 1) : left;
            // Counted rather than cut from the front, which would move the rest of a large reply at each piece.
            const std::size_t written = _socket.write_some(asio::buffer(next.bytes.data() + next.written, size), error);
            next.written += written;
            _unsent -= written;
            if (written > 0)
                _lastTaken = _lastTraffic = std::chrono::steady_clock::now();
            const bool isWhole = next.written == next.bytes.size();
            _peerIsFull = error == asio::error::would_block;
            if (_peerIsFull)
                return;
            if (error || (isWhole && next.thenClose))
                close();
            if (isWhole)
                _output.pop_front();
            else if (next.pace > 0 && written > 0)
                next.due = _game.now() + next.pace;
        }
    }

private:
    struct Output {
        Time due = 0;
        std::string bytes;
        bool thenClose = false;
        std::size_t written = 0;
        /// Between one byte and the next; 0 for all at once.
        Time pace = 0;
    };

    enum class Read { More, Drained, Gone };

    /// Reads until nothing is left, or the peer has gone, or a request's worth waits to be taken apart.
    Read readSome()
    {
        if (_reader.pending().size() > REQUEST_SIZE_LIMIT)
            return Read::Drained;
        asio::error_code error;
        char buffer[16384];
        while (!error && _reader.pending().size() <= REQUEST_SIZE_LIMIT) {
            const std::size_t count = _socket.read_some(asio::buffer(buffer), error);
            _reader.append({buffer, count});
            if (count > 0)
                _lastTraffic = std::chrono::steady_clock::now();
        }
        if (!error)
            return Read::More;
        return error == asio::error::would_block ? Read::Drained : Read::Gone;
    }

    void queue(const Reply& reply)
    {
        // Due at 0 rather than now, so that a clock that is moved back holds nothing up.
        const auto after = [this](Time wait) { return wait > 0 ? _game.now() + wait : 0; };
        const std::size_t cut = reply.split > 0 ? reply.bytes.size() / 2 : reply.bytes.size();
        _output.push_back({.due = after(reply.delay),
                           .bytes = reply.bytes.substr(0, cut),
                           .thenClose = reply.close,
                           .pace = reply.trickle});
        if (cut < reply.bytes.size())
            _output.push_back(
                {.due = after(reply.delay + reply.split), .bytes = reply.bytes.substr(cut), .pace = reply.trickle});
        if (_unsent == 0)
            _lastTaken = std::chrono::steady_clock::now();
        _unsent += reply.bytes.size();
    }

    tcp::socket _socket;
    GameServer& _game;
    proto::FrameReader _reader{REQUEST_SIZE_LIMIT};
    std::deque<Output> _output;
    /// The bytes of `_output` still to be written.
    std::size_t _unsent = 0;
    bool _peerIsFull = false;
    /// When the peer last took some of its replies, or when they began to wait for it.
    std::chrono::steady_clock::time_point _lastTaken;
    std::chrono::steady_clock::time_point _lastTraffic;
    bool _isNew = true;
};

} // namespace

class TcpFront::Listener {
public:
    Listener(GameServer& game, int port)
        : _game(game), _acceptor(_io, {asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)}),
          _port(_acceptor.local_endpoint().port())
    {
        _acceptor.non_blocking(true);
        watch(_acceptor);
        _thread = std::thread([this] { _io.run(); });
    }

    ~Listener()
    {
        _io.stop();
        _thread.join();
    }

    int port() const { return _port; }

    /// A peer that leaves its replies unread holds nobody else up: what waits for it is not counted once it has taken
    /// nothing for a while.
    bool isIdle()
    {
        const std::scoped_lock lock(_mutex);
        work();
        return std::ranges::none_of(_connections, &Connection::hasOutputToWrite);
    }

    void closeConnections()
    {
        const std::scoped_lock lock(_mutex);
        _connections.clear();
    }

private:
    void watch(tcp::acceptor& acceptor)
    {
        acceptor.async_wait(tcp::acceptor::wait_read, [this, &acceptor](const asio::error_code& error) {
            const std::scoped_lock lock(_mutex);
            // Watching again comes before accepting, so that nothing can arrive unseen in between.
            if (!error && !_isAcceptPaused)
                watch(acceptor);
            work();
        });
    }

    /// Once until it is told, which then works as for the acceptor.
    void watch(const std::shared_ptr<Connection>& connection)
    {
        if (std::exchange(connection->isWatched, true))
            return;
        connection->socket().async_wait(tcp::socket::wait_read,
                                        [this, alive = std::weak_ptr(connection)](const asio::error_code& error) {
                                            const std::scoped_lock lock(_mutex);
                                            if (const auto told = alive.lock()) {
                                                told->isWatched = false;
                                                if (error)
                                                    told->close();
                                            }
                                            work();
                                        });
    }

    void work()
    {
        accept();
        for (const auto& connection : _connections) {
            connection->write();
            // Watched again before it is read; not while its requests wait for its replies to go, as a socket left
            // unread would be told of at once, again and again.
            if (connection->takesRequests())
                watch(connection);
            connection->work();
        }
        _connections.remove_if([](const auto& connection) { return !connection->isOpen(); });
        if (std::ranges::any_of(_connections, &Connection::hasOutput))
            retrySoon();
    }

    /// Past `MAX_CONNECTIONS`, the connection that has been quiet longest makes room for the new one: a game leaves its
    /// connection open between requests and opens another when it finds it closed, while refusing the new one would
    /// let connections left open by anyone shut every new game out.
    void accept()
    {
        if (_isAcceptPaused)
            return;
        for (;;) {
            asio::error_code error;
            tcp::socket socket = _acceptor.accept(error);
            if (error == asio::error::would_block || error == asio::error::try_again)
                return;
            if (error == asio::error::connection_aborted)
                continue;
            if (error)
                return pauseAccepting();
            _connections.remove_if([](const auto& connection) { return !connection->isOpen(); });
            if (_connections.size() >= TcpFront::MAX_CONNECTIONS)
                _connections.erase(std::ranges::min_element(_connections, {}, &Connection::lastTraffic));
            _connections.emplace_back(std::make_shared<Connection>(std::move(socket), _game));
        }
    }

    /// The connection waits in the port's queue until a descriptor is free; the watch that is under way would be told
    /// of it at once, so it goes until the pause ends.
    void pauseAccepting()
    {
        _isAcceptPaused = true;
        asio::error_code ignored;
        _acceptor.cancel(ignored);
        _acceptPause.expires_after(ACCEPT_PAUSE);
        _acceptPause.async_wait([this](const asio::error_code&) {
            const std::scoped_lock lock(_mutex);
            _isAcceptPaused = false;
            watch(_acceptor);
            work();
        });
    }

    void retrySoon()
    {
        if (std::exchange(_retryIsSet, true))
            return;
        _retry.expires_after(RETRY_INTERVAL);
        _retry.async_wait([this](const asio::error_code&) {
            const std::scoped_lock lock(_mutex);
            _retryIsSet = false;
            work();
        });
    }

    GameServer& _game;
    asio::io_context _io;
    tcp::acceptor _acceptor;
    int _port;
    asio::steady_timer _retry{_io};
    bool _retryIsSet = false;
    asio::steady_timer _acceptPause{_io};
    bool _isAcceptPaused = false;
    std::list<std::shared_ptr<Connection>> _connections;
    std::mutex _mutex;
    std::thread _thread;
};

TcpFront::TcpFront(GameServer& game, int port) : _listener(std::make_unique<Listener>(game, port)) {}

TcpFront::~TcpFront() = default;

int TcpFront::port() const
{
    return _listener->port();
}

bool TcpFront::isIdle()
{
    return _listener->isIdle();
}

void TcpFront::closeConnections()
{
    _listener->closeConnections();
}

} // namespace tarrowind::devserver
