#pragma once

#include "game/rpc/socket/SocketResponse.h"
#include "proto/Frame.h"

#include <optional>
#include <string_view>

namespace tarrowind {

/// Reassembles and decodes the replies of one connection.
class SocketReader {
public:
    explicit SocketReader(std::size_t sizeLimit) : _frames(sizeLimit) {}

    /// Takes the bytes of one data event and yields at most one reply. Throws `proto::FrameError` for
    /// impossible lengths, and `proto::DecodeError` for a part that does not decode.
    std::optional<SocketResponse> readData(std::string_view bytes);

    /// The bytes that have not become a reply.
    std::string_view getLastData() const { return _frames.pending(); }

private:
    proto::FrameReader _frames;
};

} // namespace tarrowind
