#include "game/rpc/socket/SocketReader.h"

#include "platform/Platform.h"
#include "platform/Workers.h"

namespace tarrowind {

std::span<std::uint8_t> SocketReader::room(std::size_t size)
{
    const std::span<char> room = _frames.room(size);
    return {reinterpret_cast<std::uint8_t*>(room.data()), room.size()};
}

void SocketReader::awaitReply()
{
    _decoding.reset();
    _isDecoding = false;
    _answerStart = _frames.received();
}

bool SocketReader::readData()
{
    for (;;) {
        if (_answerStart && _frames.position() >= *_answerStart) {
            auto frame = _frames.nextWhole();
            if (!frame)
                return false;
            _answerStart.reset();
            decode(std::move(*frame));
            return true;
        }
        if (!_frames.skip())
            return false;
        ++_unaskedCount;
    }
}

void SocketReader::decode(proto::WholeFrame frame)
{
    _isDecoding = true;
    Platform::current().workers().run(
        _decoding,
        // The frame goes with the work, so that the worker frees its bytes too.
        [frame = std::move(frame)]() mutable {
            const proto::WholeFrame taken = std::move(frame);
            return decodeReplyFrame(taken.bytes());
        },
        [this](SocketResponse& response) {
            _isDecoding = false;
            _decoded(response);
        },
        [this](const std::string& error) {
            _isDecoding = false;
            _undecodable(error);
        });
}

SocketResponse decodeReplyFrame(std::string_view frame)
{
    const proto::FrameView parts = proto::viewFrame(frame);
    SocketResponse response{proto::decode<proto::ProxyResp>(parts.proxy)};
    if (parts.header)
        response.serverHeaderResp = proto::decode<proto::ServerHeaderResp>(*parts.header);
    if (!parts.body.empty())
        response.serverResp = proto::decode<proto::BaseResp>(parts.body);
    return response;
}

} // namespace tarrowind
