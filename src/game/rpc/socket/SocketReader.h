#pragma once

#include "base/Callback.h"
#include "base/Owner.h"
#include "game/rpc/socket/SocketResponse.h"
#include "platform/net/TcpSocket.h"
#include "proto/Frame.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace tarrowind {

/// Reassembles the replies of one connection, tells the answer to a request from the frames that nobody asked
/// for, and has the answer decoded on a worker, so that however large it is the game's thread only takes the
/// result. The connection reads straight into the buffer that the answer is cut from, and the answer goes to the
/// worker in it, so that the game's thread copies little or none of it. What it was given is never called once it has
/// gone, though a decoding may still be under way.
class SocketReader final : public SocketInbox {
public:
    SocketReader(std::size_t sizeLimit, Callback<SocketResponse&> decoded, Callback<std::string> undecodable)
        : _frames(sizeLimit), _decoded(std::move(decoded)), _undecodable(std::move(undecodable))
    {
    }

    /// Takes bytes that were not read into it.
    void append(std::string_view bytes) { _frames.append(bytes); }

    std::span<std::uint8_t> room(std::size_t size) override;
    void fill(std::size_t count) override { _frames.fill(count); }
    ByteView take(std::size_t count) override { return asBytes(_frames.take(count)); }

    /// A request has been written, so a frame that begins from now on may answer it. An earlier answer that is
    /// still being decoded answers nothing now, and is dropped.
    void awaitReply();
    bool isAwaitingReply() const { return _answerStart.has_value(); }

    /// Cuts the answer to the request once it has arrived whole, and starts decoding it: later, from the loop, the
    /// reply goes to `decoded`, or the error of a part that does not decode to `undecodable`. The frames before it,
    /// which began before the request left or after its answer, are dropped unread. False while there is no whole
    /// answer. Throws `proto::FrameError` for impossible lengths.
    bool readData();

    /// Between `readData` finding the answer and its result.
    bool isDecoding() const { return _isDecoding; }

    /// How many frames have been dropped since it was last asked.
    std::size_t takeUnaskedCount() { return std::exchange(_unaskedCount, 0); }

    /// The bytes that have not become a reply.
    std::string_view getLastData() const { return _frames.pending(); }

private:
    void decode(proto::WholeFrame frame);

    proto::FrameReader _frames;
    Callback<SocketResponse&> _decoded;
    Callback<std::string> _undecodable;
    std::optional<std::uint64_t> _answerStart;
    std::size_t _unaskedCount = 0;
    bool _isDecoding = false;
    /// Owns the result of the decoding under way, which goes with the reader.
    Scope _decoding;
};

/// The three parts of a whole reply frame. Throws `proto::DecodeError`.
SocketResponse decodeReplyFrame(std::string_view frame);

} // namespace tarrowind
