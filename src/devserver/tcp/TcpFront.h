#pragma once

#include <cstddef>
#include <memory>

namespace tarrowind::devserver {

class GameServer;

/// Carries frames between loopback connections and the game server, on a thread of its own.
class TcpFront {
public:
    /// Connections open at once. A game keeps one, so this leaves room for many games at a time; each may hold a
    /// request's and about a reply's worth of memory.
    static constexpr std::size_t MAX_CONNECTIONS = 64;

    /// Port 0 picks a free one. Throws when it cannot listen.
    TcpFront(GameServer& game, int port);
    ~TcpFront();

    int port() const;
    /// See `DevServer::isIdle`.
    bool isIdle();
    void closeConnections();

private:
    class Listener;

    std::unique_ptr<Listener> _listener;
};

} // namespace tarrowind::devserver
