#include "platform/net/Network.h"

#include "platform/net/TcpConnection.h"

#include <algorithm>

namespace tarrowind {

struct Network::Context {
    asio::io_context io;

    /// True when any handler ran.
    bool poll()
    {
        io.restart();
        return io.poll() > 0;
    }
};

Network::Network(Loop& loop) : _loop(loop), _context(std::make_unique<Context>())
{
    _loop.addSource(*this);
}

Network::~Network()
{
    _loop.removeSource(*this);
}

std::shared_ptr<TcpConnection> Network::newConnection(TcpSocket& socket, SocketInbox* inbox)
{
    return _connections.emplace_back(std::make_shared<TcpConnection>(_context->io, socket, inbox));
}

bool Network::poll()
{
    _context->poll();
    bool deliveredAny = false;
    for (const auto& connection : std::vector(_connections))
        deliveredAny |= connection->deliver(_loop);
    std::erase_if(_connections, [](const auto& connection) { return !connection->isOpen(); });
    return deliveredAny;
}

bool Network::isBusy()
{
    const bool canAskPeer = _isPeerIdle != nullptr;
    if (std::ranges::any_of(_connections, &TcpConnection::hasNews))
        return true;
    for (const auto& connection : _connections) {
        const bool isWaiting = connection->isSending() || (!canAskPeer && connection->isAwaitingReply());
        if (isWaiting && connection->silence() < _patience)
            return true;
    }
    if (!canAskPeer || std::ranges::all_of(_connections, &TcpConnection::isAtRest))
        return false;

    // The peer may have written its reply just before it fell idle.
    if (!_isPeerIdle() || _context->poll())
        return true;
    for (const auto& connection : _connections)
        connection->markAtRest();
    return false;
}

} // namespace tarrowind
