#pragma once

#include "platform/Loop.h"

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace tarrowind {

class StreamCutter;
class TcpConnection;
class TcpSocket;

/// Drives the sockets on a thread of its own, which resolves, connects, writes, reads and cuts what comes, so that the
/// game's thread only takes the news; and tells virtual time how long to stand still for a peer.
class Network final : private EventSource {
public:
    explicit Network(Loop& loop);
    ~Network();

    /// Makes the network's thread now rather than for the first connection (see `Workers::startAllThreads`).
    void startThread();

    /// For tests with the server in their own process. After any socket traffic, virtual time waits until
    /// `isIdle` says that the server has dealt with all that it was sent and has written all that it is going
    /// to. So a silent server costs no real time, and a slow machine causes no time-out.
    void setPeerIdleCheck(std::function<bool()> isIdle) { _isPeerIdle = std::move(isIdle); }

    /// The real time for which virtual time waits on a silent peer that it cannot ask: an HTTP host,
    /// or a socket's peer when there is no idle check.
    std::chrono::milliseconds patience() const { return _patience; }
    void setPatience(std::chrono::milliseconds patience) { _patience = patience; }

private:
    friend class TcpSocket;
    struct Context;

    std::shared_ptr<TcpConnection> newConnection(TcpSocket& socket, std::unique_ptr<StreamCutter> cutter);
    bool poll() override;
    bool isBusy() override;

    Loop& _loop;
    std::unique_ptr<Context> _context;
    std::vector<std::shared_ptr<TcpConnection>> _connections;
    std::function<bool()> _isPeerIdle;
    std::chrono::milliseconds _patience{10'000};
};

} // namespace tarrowind
