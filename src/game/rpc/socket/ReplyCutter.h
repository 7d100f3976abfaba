#pragma once

#include "platform/net/StreamCutter.h"
#include "proto/Frame.h"

namespace tarrowind {

/// Cuts the server's reply frames where the connection reads them, off the game's thread: the bound of a whole
/// reply is weighed on a frame's first four bytes, and the buffer grows only with what has come.
class ReplyCutter final : public StreamCutter {
public:
    ReplyCutter(std::size_t sizeLimit, std::size_t quotedBytes) : _frames(sizeLimit), _quotedBytes(quotedBytes) {}

    std::span<std::uint8_t> room(std::size_t size) override;
    void fill(std::size_t count) override;
    std::optional<CutPiece> next() override;
    std::string quoteUnread() const override;

    /// The memory that its buffer holds.
    std::size_t held() const { return _frames.held(); }

private:
    proto::FrameReader _frames;
    std::size_t _quotedBytes;
};

} // namespace tarrowind
