#include "devserver/tcp/TcpFront.h"

#include "devserver/GameServer.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include <algorithm>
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
constexpr std::chrono::milliseconds RETRY_INTERVAL{5};

class Connection {
public:
    Connection(tcp::socket socket, GameServer& game) : _socket(std::move(socket)), _game(game)
    {
        asio::error_code ignored;
        _socket.non_blocking(true, ignored);
        _socket.set_option(tcp::no_delay(true), ignored);
    }

    tcp::socket& socket() { return _socket; }
    bool isOpen() const { return _socket.is_open(); }
    bool hasOutput() const { return isOpen() && !_output.empty(); }
    bool hasOutputDue() const { return hasOutput() && _output.front().due <= _game.now(); }

    void close()
    {
        asio::error_code ignored;
        _socket.close(ignored);
    }

    void work()
    {
        const bool peerIsThere = read();
        try {
            while (const auto request = _reader.next())
                queue(_game.handle(*request, std::exchange(_isNew, false)));
        } catch (const std::exception&) {
            // After a bad length there is no telling where the next frame begins.
            close();
        }
        write();
        if (!peerIsThere)
            close();
    }

private:
    struct Output {
        Time due = 0;
        std::string bytes;
        bool thenClose = false;
        std::size_t written = 0;
    };

    bool read()
    {
        asio::error_code error;
        char buffer[16384];
        while (!error && _reader.pending().size() <= REQUEST_SIZE_LIMIT)
            _reader.append({buffer, _socket.read_some(asio::buffer(buffer), error)});
        return !error || error == asio::error::would_block;
    }

    void queue(const Reply& reply)
    {
        // Due at 0 rather than now, so that a clock that is moved back holds nothing up.
        const auto after = [this](Time wait) { return wait > 0 ? _game.now() + wait : 0; };
        const std::size_t cut = reply.split > 0 ? reply.bytes.size() / 2 : reply.bytes.size();
        _output.push_back({after(reply.delay), reply.bytes.substr(0, cut), reply.close});
        if (cut < reply.bytes.size())
            _output.push_back({after(reply.delay + reply.split), reply.bytes.substr(cut)});
    }

    void write()
    {
        while (hasOutputDue()) {
            Output& next = _output.front();
            asio::error_code error;
            // Counted rather than cut from the front, which would move the rest of a large reply at each piece.
            next.written += _socket.write_some(
                asio::buffer(next.bytes.data() + next.written, next.bytes.size() - next.written), error);
            const bool isWhole = next.written == next.bytes.size();
            if (error == asio::error::would_block)
                return;
            if (error || (isWhole && next.thenClose))
                close();
            if (isWhole)
                _output.pop_front();
        }
    }

    tcp::socket _socket;
    GameServer& _game;
    proto::FrameReader _reader{REQUEST_SIZE_LIMIT};
    std::deque<Output> _output;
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

    bool isIdle()
    {
        const std::scoped_lock lock(_mutex);
        work();
        return std::ranges::none_of(_connections, &Connection::hasOutputDue);
    }

    void closeConnections()
    {
        const std::scoped_lock lock(_mutex);
        _connections.clear();
    }

private:
    /// `socket` is the acceptor, or a connection's socket that lives as long as `alive` does.
    template <class Socket>
    void watch(Socket& socket, std::optional<std::weak_ptr<Connection>> alive = std::nullopt)
    {
        socket.async_wait(Socket::wait_read, [this, &socket, alive](const asio::error_code& error) {
            const std::scoped_lock lock(_mutex);
            // Watching again comes before reading, so that nothing can arrive unseen in between.
            if (!error && (!alive || !alive->expired()))
                watch(socket, alive);
            work();
        });
    }

    void work()
    {
        accept();
        for (const auto& connection : _connections)
            connection->work();
        _connections.remove_if([](const auto& connection) { return !connection->isOpen(); });
        if (std::ranges::any_of(_connections, &Connection::hasOutput))
            retrySoon();
    }

    void accept()
    {
        asio::error_code error;
        for (tcp::socket socket = _acceptor.accept(error); !error; socket = _acceptor.accept(error)) {
            const auto& connection = _connections.emplace_back(std::make_shared<Connection>(std::move(socket), _game));
            watch(connection->socket(), connection);
        }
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
