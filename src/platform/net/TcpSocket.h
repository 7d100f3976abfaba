#pragma once

#include "base/Bytes.h"
#include "base/Object.h"
#include "base/Signal.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace tarrowind {

class TcpConnection;

/// Memory that a socket reads into, lent by a reader that keeps what comes in a buffer of its own, so that the bytes
/// are not copied on their way to it.
class SocketInbox {
public:
    /// Memory for `size` bytes after all that has been filled, valid until the next call.
    virtual std::span<std::uint8_t> room(std::size_t size) = 0;
    /// The first `count` bytes of the room hold what was read.
    virtual void fill(std::size_t count) = 0;
    /// The next `count` bytes filled, as `received` tells of them: the reader's own from now on.
    virtual ByteView take(std::size_t count) = 0;

protected:
    ~SocketInbox() = default;
};

/// A TCP client that never blocks: `make<TcpSocket>()`. No signal fires inside a call, all data comes
/// before `closed`, and nothing comes after `close()`, `closed` or `failed`.
class TcpSocket : public Object {
public:
    ~TcpSocket() override;

    Signal<> connected;
    /// The bytes are valid during the call only; with an inbox they lie in it.
    Signal<ByteView> received;
    /// The peer closed or reset the connection.
    Signal<> closed;
    Signal<std::string> failed;

    /// Abandons any earlier connection. Throws `std::invalid_argument` for an empty host or an impossible port.
    /// With an inbox, the connection reads into it rather than into a buffer of its own; it must stay until the
    /// socket is closed.
    void connect(const std::string& host, int port, SocketInbox* inbox = nullptr);
    /// Bytes written while the connection is opening are sent once it is open. Throws `std::logic_error` when closed.
    void write(ByteView bytes);
    void close();

    /// Holds back its signals, the end of the connection among them, until `resume()`, as for a reader that is busy
    /// with what it has. Little more is read meanwhile, so the peer waits.
    void pause();
    void resume();

    /// Open or opening.
    bool isOpen() const;

protected:
    void onDispose() override;

private:
    std::weak_ptr<TcpConnection> _connection;
};

} // namespace tarrowind
