#pragma once

#include "base/Object.h"
#include "base/Signal.h"

#include <string>

namespace tarrowind {

/// The way to a video: a file read over HTTP while it plays, with no media server between. Its streams
/// report their failures through it.
class VideoConnection : public Object {
public:
    static constexpr const char* CONNECTED = "Connection.Connected";
    static constexpr const char* CLOSED = "Connection.Closed";

    /// Error ids of `asyncError`.
    static constexpr int UNREADABLE = 1;
    static constexpr int ENDED_EARLY = 2;

    /// A status code, such as `CONNECTED`.
    Signal<std::string> status;
    /// The file could not be fetched: the HTTP status (0 when no reply came) and why.
    Signal<int, std::string> ioError;
    /// The file came but cannot be played: one of the ids above, and why.
    Signal<int, std::string> asyncError;

    /// Answers with `CONNECTED` in a later turn.
    void connect();
    bool isConnected() const { return _isConnected; }
    /// Reports `CLOSED` at once when connected.
    void close();

protected:
    void onDispose() override;

private:
    bool _isConnected = false;
    bool _isConnecting = false;
};

} // namespace tarrowind
