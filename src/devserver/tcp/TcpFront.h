#pragma once

#include <memory>

namespace tarrowind::devserver {

class GameServer;

/// Carries frames between loopback connections and the game server, on a thread of its own.
class TcpFront {
public:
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
