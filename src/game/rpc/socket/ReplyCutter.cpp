/*
 * Lends the frame reader's buffer to the connection as raw bytes, books what was read into it, and
 * gives up whole frames one at a time together with their memory.
 */
#include "game/rpc/socket/ReplyCutter.h"

namespace tarrowind {

std::span<std::uint8_t> ReplyCutter::room(std::size_t size)
{
    const std::span<char> room = _frames.room(size);
    return {reinterpret_cast<std::uint8_t*>(room.data()), room.size()};
}

void ReplyCutter::fill(std::size_t count)
{
    _frames.fill(count);
    _frames.take(count);
}

std::optional<CutPiece> ReplyCutter::next()
{
    const std::uint64_t position = _frames.position();
    auto frame = _frames.nextWhole();
    if (!frame)
        return std::nullopt;
    // Read before `takeMemory`, which consumes the frame: `.bytes` is initialised first below.
    const std::size_t start = frame->start();
    const std::size_t size = frame->size();
    return CutPiece{.bytes = std::move(*frame).takeMemory(), .start = start, .size = size, .position = position};
}

std::string ReplyCutter::quoteUnread() const
{
    // Fewer pending bytes than the limit are quoted whole; the copy doesn't depend on the buffer.
    return std::string(_frames.pending().substr(0, _quotedBytes));
}

} // namespace tarrowind
