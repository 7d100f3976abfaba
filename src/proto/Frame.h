#pragma once

#include "base/ByteStore.h"
#include "proto/Codec.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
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
    WholeFrame(ByteStore bytes, std::size_t start, std::size_t size)
        : _bytes(std::move(bytes)), _start(start), _size(size)
    {
    }

    std::string_view bytes() const { return {_bytes.data() + _start, _size}; }
    std::size_t start() const { return _start; }
    std::size_t size() const { return _size; }
    /// The memory that holds it, to be handed on.
    ByteStore takeMemory() && { return std::move(_bytes); }

private:
    ByteStore _bytes;
    std::size_t _start;
    std::size_t _size;
};

/// Cuts frames from the bytes of a connection, however they are split. The work is linear in the bytes
/// read, however many frames they hold. A connection can read into its buffer in place (`room`, `fill`), and the
/// bytes so read count only once they are `take`n, as the connection tells of them.
class FrameReader {
public:
    static constexpr std::size_t DEFAULT_SIZE_LIMIT = std::size_t{64} << 20;
    /// A buffer left empty is kept for what comes next up to this size.
    static constexpr std::size_t KEPT_ROOM = std::size_t{64} << 10;

    explicit FrameReader(std::size_t sizeLimit = DEFAULT_SIZE_LIMIT) : _sizeLimit(sizeLimit) {}

    /// Copies the bytes in after all that has been filled, and takes them. Nothing may be filled and not yet taken.
    void append(std::string_view bytes);

    /// Memory for `size` bytes after all that has been filled, valid until the reader is next changed. The buffer
    /// grows with what has come, never to a length that a frame only claims.
    std::span<char> room(std::size_t size);
    /// The first `count` bytes of the room hold what was read.
    void fill(std::size_t count);
    /// The next `count` bytes filled join the stream.
    std::string_view take(std::size_t count);

    /// The next frame, once it has arrived whole. Throws `FrameError` as soon as a length is over the
    /// limit or does not fit the total; the connection is then of no further use.
    std::optional<Frame> next();

    /// The same, whole and uncut, for a worker to take apart: the bytes of a frame that ends what has been filled are
    /// handed over, and of the frame and what follows it only the smaller is copied.
    std::optional<WholeFrame> nextWhole();

    /// Drops the next frame, once it has arrived whole, without copying any of it. Throws as `next` does.
    bool skip();

    /// What has been taken and is not yet part of a frame that was handed out.
    std::string_view pending() const { return {_store.data() + _start, _taken - _start}; }

    /// Where in the stream of all bytes taken the next frame begins, and where the stream ends.
    std::uint64_t position() const { return _consumed; }
    std::uint64_t received() const { return _consumed + pending().size(); }

    /// The memory that its buffer holds.
    std::size_t held() const { return _store.capacity(); }

private:
    /// The next frame's total length once it has arrived whole.
    std::optional<std::size_t> wholeLength() const;
    void advance(std::size_t total);

    std::size_t _sizeLimit;
    ByteStore _store;
    /// Frames are cut by moving this on; the bytes before it go when they are the larger part.
    std::size_t _start = 0;
    /// The end of the stream, and of what has been read into the buffer, taken or not.
    std::size_t _taken = 0;
    std::size_t _filled = 0;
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
