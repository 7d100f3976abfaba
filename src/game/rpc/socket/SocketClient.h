#pragma once

#include "base/Bytes.h"
#include "base/Signal.h"
#include "platform/Timers.h"
#include "proto/Forward.h"

#include <memory>
#include <string>

namespace tarrowind {

struct CutPiece;
class SocketReader;
class TcpSocket;
struct SocketResponse;

/// The connection to the game server, and the timer that notices a server that has stopped answering.
/// It retries nothing. Whenever one of its signals is raised, the connection is already closed.
class SocketClient : public Owner {
public:
    /// Whether the bytes of a broken reply may be quoted in the log, which error reports carry away.
    enum class Reply { Ordinary, Secret };

    /// From its request's write, the most that a reply may take to come whole, however its bytes trickle: the reply
    /// timer's ten seconds of silence alone would wait for ever on a byte every nine. The largest reply, a sync
    /// with the whole content, is under 2 MB at a live game's size, which this lets come at 70 KB a second.
    static constexpr double WHOLE_REPLY_TIME = 30'000;

    SocketClient();
    ~SocketClient();

    /// The connection failed, or could not be made.
    Signal<> errorSignal;
    /// The server was silent for too long.
    Signal<> requestTimeoutSignal;
    /// The connection ended while a reply was awaited.
    Signal<> socketClosedSignal;
    /// The reply arrived, but a part of it does not decode. Asking again would bring the same bytes.
    Signal<std::string> unreadableReplySignal;

    /// Abandons any earlier connection. When no attempt can be started, `errorSignal` follows from the loop.
    bool connect(int port);
    /// Open or opening.
    bool isConnected() const { return _socket != nullptr; }
    /// Leaves the reply timer running.
    void close();
    /// Closes, and awaits the reply no more: none of the signals follows.
    void abandonReply();

    /// Writes one frame, also while the connection is opening, and starts the reply timer. The reply, decoded on a
    /// worker, is the callback's to keep.
    void sendMessage(const proto::ProxyReq& proxyReq, const proto::ServerHeaderReq& serverHeaderReq,
                     std::string payload, Callback<SocketResponse&> callback, Reply reply);

private:
    static constexpr std::size_t MAX_LOGGED_CHARACTERS = 1000;
    /// What the log may quote of a broken reply, each character at its longest.
    static constexpr std::size_t MAX_QUOTED_BYTES = 4 * MAX_LOGGED_CHARACTERS;

    void onArrived(std::size_t count, std::size_t frames);
    void onFrame(CutPiece& frame);
    void onFrameError(const std::string& error);
    void leaveIfUnasked();
    void onReply(SocketResponse& response);
    void logUnaskedFrames();
    void abandonConnection();
    void failUnreadable(const std::string& error);
    void onClosedByServer();
    void onSocketError(const std::string& error);
    void onReplyTimeout();
    /// Starts the reply timer again, for a reply or for the rest of one.
    void awaitMore();
    /// The timer has run out, but the loop has not yet heard it: the game was held, in the background or by a
    /// long piece of work, while the bytes waited.
    bool isPastDeadline() const;
    void loseReply();
    void failFromLoop(const std::string& logLine);
    std::string describeUnprocessedData() const;

    std::shared_ptr<TcpSocket> _socket;
    std::unique_ptr<SocketReader> _reader;
    Callback<SocketResponse&> _callback;
    Reply _awaited = Reply::Ordinary;
    Timer _replyTimer;
    /// When the running reply timer runs out, on the loop's clock.
    double _replyDeadline = 0;
    /// When the reply must be whole, however much of it keeps coming.
    double _wholeReplyDeadline = 0;
};

} // namespace tarrowind
