/*
 * Encodes the two headers and joins them with the already encoded payload, in that order, into one
 * frame for the socket.
 */
#include "game/rpc/socket/SocketGatewayClientEncoder.h"

#include "proto/Envelope.h"
#include "proto/Frame.h"

namespace tarrowind {

std::string SocketGatewayClientEncoder::encode(const proto::ProxyReq& proxyReq,
                                               const proto::ServerHeaderReq& serverHeaderReq, std::string payload)
{
    return proto::encodeFrame({proto::encode(proxyReq), proto::encode(serverHeaderReq), std::move(payload)});
}

} // namespace tarrowind
