#pragma once

#include "base/Bytes.h"
#include "base/Object.h"
#include "base/Signal.h"

#include <memory>
#include <string>

namespace tarrowind {

class TcpConnection;

/// A TCP client that never blocks: `make<TcpSocket>()`. No signal fires inside a call, all data comes
/// before `closed`, and nothing comes after `close()`, `closed` or `failed`.
class TcpSocket : public Object {
public:
    ~TcpSocket() override;

    Signal<> connected;
    /// The bytes are valid during the call only.
    Signal<ByteView> received;
    /// The peer closed or reset the connection.
    Signal<> closed;
    Signal<std::string> failed;

    /// Abandons any earlier connection. Throws `std::invalid_argument` for an empty host or an impossible port.
    void connect(const std::string& host, int port);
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
