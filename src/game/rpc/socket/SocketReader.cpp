#include "game/rpc/socket/SocketReader.h"

namespace tarrowind {

std::optional<SocketResponse> SocketReader::readData()
{
    for (;;) {
        const std::uint64_t start = _frames.position();
        const auto frame = _frames.next();
        if (!frame)
            return std::nullopt;
        if (!_answerStart || start < *_answerStart) {
            ++_unaskedCount;
            continue;
        }
        _answerStart.reset();

        SocketResponse response{proto::decode<proto::ProxyResp>(frame->proxy)};
        if (frame->header)
            response.serverHeaderResp = proto::decode<proto::ServerHeaderResp>(*frame->header);
        if (!frame->body.empty())
            response.serverResp = proto::decode<proto::BaseResp>(frame->body);
        return response;
    }
}

} // namespace tarrowind
