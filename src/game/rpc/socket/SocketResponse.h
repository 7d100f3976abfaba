#pragma once

#include "proto/Envelope.h"
#include "proto/Operations.h"

namespace tarrowind {

/// One decoded reply. It has passed the proxy and, unless that answered alone, the game server.
struct SocketResponse {
    proto::ProxyResp proxyResp;
    proto::Box<proto::ServerHeaderResp> serverHeaderResp;
    proto::Box<proto::BaseResp> serverResp;
    /// Milliseconds that the reply waited, read, for the game to come back from the background.
    double heldFor = 0;
};

} // namespace tarrowind
