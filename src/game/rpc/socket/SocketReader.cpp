#include "game/rpc/socket/SocketReader.h"

namespace tarrowind {

std::optional<SocketResponse> SocketReader::readData(std::string_view bytes)
{
    _frames.append(bytes);
    const auto frame = _frames.next();
    if (!frame)
        return std::nullopt;

    SocketResponse response{proto::decode<proto::ProxyResp>(frame->proxy)};
    if (frame->header)
        response.serverHeaderResp = proto::decode<proto::ServerHeaderResp>(*frame->header);
    if (!frame->body.empty())
        response.serverResp = proto::decode<proto::BaseResp>(frame->body);
    return response;
}

} // namespace tarrowind
