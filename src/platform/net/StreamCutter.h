#pragma once

#include "base/ByteStore.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tarrowind {

/// One whole message cut from a connection, in memory of its own, which may hold what went before it as well.
struct CutPiece {
    ByteStore bytes;
    std::size_t start = 0;
    std::size_t size = 0;
    /// Where in the stream of all that the connection brought it begins.
    std::uint64_t position = 0;
};

/// Cuts what a connection brings into whole messages where it is read, on the network's thread, so that the bytes
/// never cross to the game's thread but in the pieces that it takes. A socket owns its cutter once it is given, and
/// touches it from that thread alone.
class StreamCutter {
public:
    virtual ~StreamCutter() = default;

    /// Memory for `size` bytes after all that has come, valid until the next call.
    virtual std::span<std::uint8_t> room(std::size_t size) = 0;
    /// The first `count` bytes of the room hold what was read.
    virtual void fill(std::size_t count) = 0;
    /// The next whole message, once it has come. Throws `std::exception` where the stream cannot be cut; nothing
    /// more is read then.
    virtual std::optional<CutPiece> next() = 0;
    /// The start of what has come and is not part of a message handed out, as much of it as a log may quote.
    virtual std::string quoteUnread() const = 0;
};

} // namespace tarrowind
