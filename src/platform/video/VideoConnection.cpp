/*
 * Keeps the connection's state in two flags and reports its changes through `status`; nothing is
 * opened here.
 */
#include "platform/video/VideoConnection.h"

#include "platform/Timers.h"

#include <utility>

namespace tarrowind {

void VideoConnection::connect()
{
    if (_isConnected || _isConnecting)
        return;
    _isConnecting = true;
    callLater(*this, [this] {
        _isConnecting = false;
        _isConnected = true;
        status.dispatch(CONNECTED);
    });
}

void VideoConnection::close()
{
    _isConnecting = false;
    // The flag falls before the report, so listeners find the connection closed, and closing again
    // reports nothing.
    if (!std::exchange(_isConnected, false))
        return;
    status.dispatch(CLOSED);
}

void VideoConnection::onDispose()
{
    _isConnected = false;
    status.removeAll();
    ioError.removeAll();
    asyncError.removeAll();
    Object::onDispose();
}

} // namespace tarrowind
