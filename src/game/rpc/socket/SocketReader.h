#pragma once

#include "game/rpc/socket/SocketResponse.h"
#include "proto/Frame.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace tarrowind {

/// Reassembles and decodes the replies of one connection, and tells the answer to a request from the
/// frames that nobody asked for.
class SocketReader {
public:
    explicit SocketReader(std::size_t sizeLimit) : _frames(sizeLimit) {}

    /// Takes the bytes of one data event.
    void append(std::string_view bytes) { _frames.append(bytes); }

    /// A request has been written, so a frame that begins from now on may answer it.
    void awaitReply() { _answerStart = _frames.received(); }
    bool isAwaitingReply() const { return _answerStart.has_value(); }

    /// The answer to the request, once it has arrived whole. The frames before it, which began before the
    /// request left or after its answer, are dropped unread. Throws `proto::FrameError` for impossible
    /// lengths, and `proto::DecodeError` for a part of the answer that does not decode.
    std::optional<SocketResponse> readData();

    /// How many frames have been dropped since it was last asked.
    std::size_t takeUnaskedCount() { return std::exchange(_unaskedCount, 0); }

    /// The bytes that have not become a reply.
    std::string_view getLastData() const { return _frames.pending(); }

private:
    proto::FrameReader _frames;
    std::optional<std::uint64_t> _answerStart;
    std::size_t _unaskedCount = 0;
};

} // namespace tarrowind
