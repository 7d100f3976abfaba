#pragma once

#include "proto/Forward.h"

#include <string>

namespace tarrowind {

/// Makes request frames.
struct SocketGatewayClientEncoder {
    /// `payload` is the encoded `BaseReq`.
    static std::string encode(const proto::ProxyReq& proxyReq, const proto::ServerHeaderReq& serverHeaderReq,
                              std::string payload);
};

} // namespace tarrowind
