/*
 * Follows one connection's stream by byte position to tell a request's answer from other frames.
 * `arrive` advances the count, `awaitReply` marks where an answer may begin, and `take` compares
 * each frame with that mark before handing the answer to a worker.
 */
#include "game/rpc/socket/SocketReader.h"

#include "platform/Platform.h"
#include "platform/Workers.h"
#include "platform/net/StreamCutter.h"

namespace tarrowind {

void SocketReader::arrive(std::size_t count, std::size_t pieces)
{
    _received += count;
    _piecesTold += pieces;
}

void SocketReader::awaitReply()
{
    _decoding.reset();
    // The dropped decoding calls neither callback, so nothing else would clear the flag.
    _isDecoding = false;
    _answerStart = _received;
}

bool SocketReader::take(CutPiece& frame)
{
    ++_piecesTaken;
    _takenEnd = frame.position + frame.size;
    // With 100 bytes received at the request, a frame at 80 is unasked for even if it ends at 120;
    // one at 100 is the answer.
    if (!_answerStart || frame.position < *_answerStart) {
        ++_unaskedCount;
        return false;
    }
    // One request takes one answer: later frames count as unasked until the next `awaitReply`.
    _answerStart.reset();
    decode(proto::WholeFrame(std::move(frame.bytes), frame.start, frame.size));
    return true;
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
    // An empty body leaves `serverResp` unset.
    if (!parts.body.empty())
        response.serverResp = proto::decode<proto::BaseResp>(parts.body);
    return response;
}

} // namespace tarrowind
