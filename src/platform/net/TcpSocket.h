#pragma once

#include "base/Bytes.h"
#include "base/Object.h"
#include "base/Signal.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tarrowind {

class StreamCutter;
class TcpConnection;
struct CutPiece;

/// A TCP client that never blocks: `make<TcpSocket>()`. No signal fires inside a call, all data comes
/// before `closed`, and nothing comes after `close()`, `closed` or `failed`.
class TcpSocket : public Object {
public:
    ~TcpSocket() override;

    Signal<> connected;
    /// Without a cutter: what came, valid during the call only.
    Signal<ByteView> received;
    /// With a cutter: how many more bytes came, and how many whole pieces end in them, which follow.
    Signal<std::size_t, std::size_t> arrived;
    /// With a cutter: a whole piece, after the bytes that end it; its memory is the listener's to take.
    Signal<CutPiece&> cut;
    /// With a cutter: what came cannot be cut, and nothing more is read.
    Signal<std::string> uncuttable;
    /// The peer closed or reset the connection.
    Signal<> closed;
    Signal<std::string> failed;

    /// Abandons any earlier connection. Throws `std::invalid_argument` for an empty host or an impossible port.
    /// With a cutter, what comes is cut into pieces where it is read, off the game's thread, and only the count of
    /// its bytes and the pieces are told.
    void connect(const std::string& host, int port, std::unique_ptr<StreamCutter> cutter = nullptr);
    /// Bytes written while the connection is opening are sent once it is open. Throws `std::logic_error` when closed.
    void write(ByteView bytes);
    void close();

    /// Holds back its signals, the end of the connection among them, until `resume()`, as for a reader that is busy
    /// with what it has. Little more is read meanwhile, so the peer waits.
    void pause();
    void resume();

    /// Open or opening.
    bool isOpen() const;

    /// Once `closed` or `failed` is told, with a cutter: the start of what came and was never part of a piece.
    const std::string& unread() const { return _unread; }

protected:
    void onDispose() override;

private:
    friend class TcpConnection;

    std::weak_ptr<TcpConnection> _connection;
    std::string _unread;
};

} // namespace tarrowind
