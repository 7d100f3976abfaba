#pragma once

#include "proto/Codec.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tarrowind::proto {

/// The encoded parts of one request or reply. On the wire, with big-endian lengths of four bytes:
///
///     total length, itself included | length | proxy part | length | header | body
///
/// A reply that the proxy gives alone ends after the proxy part.
struct Frame {
    std::string proxy;
    std::optional<std::string> header;
    /// Empty when there is none. A frame without a header has none.
    std::string body;

    bool operator==(const Frame&) const = default;
};

std::string encodeFrame(const Frame& frame);

class FrameError : public DecodeError {
public:
    using DecodeError::DecodeError;
};

/// Where the parts of one whole frame lie in its bytes.
struct FrameView {
    std::string_view proxy;
    std::optional<std::string_view> header;
    std::string_view body;
};

/// The parts of the one frame that `bytes` holds whole. Throws `FrameError` where they do not fit.
FrameView viewFrame(std::string_view bytes);

/// One frame as it came, cut whole from a stream. It may hold the bytes that went before it as well, so that a
/// large frame is handed on rather than copied.
class WholeFrame {
public:
    WholeFrame(std::string bytes, std::size_t start, std::size_t size)
        : _bytes(std::move(bytes)), _start(start), _size(size)
    {
    }

    std::string_view bytes() const { return std::string_view(_bytes).substr(_start, _size); }

private:
    std::string _bytes;
    std::size_t _start;
    std::size_t _size;
};

/// Cuts frames from the bytes of a connection, however they are split. The work is linear in the bytes
/// read, however many frames they hold.
class FrameReader {
public:
    static constexpr std::size_t DEFAULT_SIZE_LIMIT = std::size_t{64} << 20;

    explicit FrameReader(std::size_t sizeLimit = DEFAULT_SIZE_LIMIT) : _sizeLimit(sizeLimit) {}

    void append(std::string_view bytes);

    /// The next frame, once it has arrived whole. Throws `FrameError` as soon as a length is over the
    /// limit or does not fit the total; the connection is then of no further use.
    std::optional<Frame> next();

    /// The same, whole and uncut, for a worker to take apart: the bytes of a frame that ends what has arrived are
    /// handed over, and of the frame and what follows it only the smaller is copied.
    std::optional<WholeFrame> nextWhole();

    /// Drops the next frame, once it has arrived whole, without copying any of it. Throws as `next` does.
    bool skip();

    /// What has arrived and is not yet part of a frame that was handed out.
    std::string_view pending() const { return std::string_view(_buffer).substr(_start); }

    /// Where in the stream of all bytes appended the next frame begins, and where the stream ends.
    std::uint64_t position() const { return _consumed; }
    std::uint64_t received() const { return _consumed + pending().size(); }

private:
    /// The next frame's total length once it has arrived whole.
    std::optional<std::size_t> wholeLength() const;
    void advance(std::size_t total);

    std::size_t _sizeLimit;
    std::string _buffer;
    /// Frames are cut by moving this on; the bytes before it go when they are the larger part.
    std::size_t _start = 0;
    std::uint64_t _consumed = 0;
};

/// The length fields of a frame.
struct IOUtil {
    static constexpr std::size_t LENGTH_SIZE = 4;

    /// The low 31 bits, big-endian: the server reads a length as a signed number.
    static std::string intToBytes(std::size_t value);

    /// All 32 bits of the first four bytes.
    static std::uint32_t bytesToInt(std::string_view bytes);
};

} // namespace tarrowind::proto
