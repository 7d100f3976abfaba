/*
 * Runs the sockets' Asio context on a second thread and joins it to the game's loop as an event
 * source. Handlers on that thread leave news in the connections under the shared lock; `poll` then
 * hands the news to the loop, and `isBusy` tells whether more is to be expected. The list of
 * connections is touched by the game's thread alone, so the lock is taken only for the state
 * inside them.
 */
#include "platform/net/Network.h"

#include "platform/net/TcpConnection.h"

#include <asio/executor_work_guard.hpp>

#include <algorithm>
#include <iostream>
#include <mutex>
#include <optional>
#include <thread>

namespace tarrowind {

struct Network::Context {
    /// Guards what the connections share between the two threads; it outlives them.
    std::mutex lock;
    asio::io_context io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread thread;

    void start()
    {
        if (thread.joinable())
            return;
        // Without this guard `run` would return as soon as no work was left, and the thread would
        // end.
        work.emplace(io.get_executor());
        thread = std::thread([this] {
            for (;;) {
                try {
                    // An exception from a handler leaves `run` without stopping the context, so
                    // the next round goes on with the handlers that remain.
                    io.run();
                    return;
                } catch (const std::exception& error) {
                    std::cerr << "Network error: " << error.what() << '\n';
                }
            }
        });
    }

    void stop()
    {
        if (!thread.joinable())
            return;
        work.reset();
        io.stop();
        thread.join();
    }
};

Network::Network(Loop& loop) : _loop(loop), _context(std::make_unique<Context>())
{
    _loop.addSource(*this);
}

Network::~Network()
{
    _loop.removeSource(*this);
    _context->stop();
    _connections.clear();
}

void Network::startThread()
{
    _context->start();
}

std::shared_ptr<TcpConnection> Network::newConnection(TcpSocket& socket, std::unique_ptr<StreamCutter> cutter)
{
    _context->start();
    return _connections.emplace_back(
        std::make_shared<TcpConnection>(_context->io, _context->lock, socket, std::move(cutter)));
}

bool Network::poll()
{
    bool deliveredAny = false;
    // Walks a copy, since a listener may open another connection, which would grow the list under
    // the loop.
    for (const auto& connection : std::vector(_connections))
        deliveredAny |= connection->deliver(_loop);
    std::erase_if(_connections, [](const auto& connection) { return !connection->isOpen(); });
    return deliveredAny;
}

namespace {

/// With the lock held: news is on its way, or here.
bool isTakingIn(const std::shared_ptr<TcpConnection>& connection)
{
    return connection->hasNews() || connection->isTakingIn();
}

} // namespace

bool Network::isBusy()
{
    const bool canAskPeer = _isPeerIdle != nullptr;
    {
        const std::scoped_lock lock(_context->lock);
        if (std::ranges::any_of(_connections, isTakingIn))
            return true;
        for (const auto& connection : _connections) {
            const bool isWaiting = connection->isSending() || (!canAskPeer && connection->isAwaitingReply());
            if (isWaiting && connection->silence() < _patience)
                return true;
        }
        if (!canAskPeer || std::ranges::all_of(_connections, &TcpConnection::isAtRest))
            return false;
    }
    // Asked without the lock, so that the network's thread is not held up meanwhile.
    if (!_isPeerIdle())
        return true;

    // All that the peer wrote before it fell idle is with the system, being read, or news by now.
    const std::scoped_lock lock(_context->lock);
    if (std::ranges::any_of(_connections, isTakingIn))
        return true;
    // The mark lasts until the next traffic, which spares the peer another question.
    for (const auto& connection : _connections)
        connection->markAtRest();
    return false;
}

} // namespace tarrowind
