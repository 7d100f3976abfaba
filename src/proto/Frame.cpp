#include "proto/Frame.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

namespace tarrowind::proto {

namespace {

constexpr std::size_t LENGTH_SIZE = IOUtil::LENGTH_SIZE;

/// Where the part ends whose length field stands at `offset`; nothing until that field has arrived.
std::optional<std::size_t> endOfPart(std::string_view bytes, std::size_t offset, std::size_t total)
{
    const std::size_t start = offset + LENGTH_SIZE;
    if (start > total)
        throw FrameError("Invalid frame length: " + std::to_string(total));
    if (start > bytes.size())
        return std::nullopt;

    const std::size_t length = IOUtil::bytesToInt(bytes.substr(offset));
    if (length > total - start)
        throw FrameError("Invalid frame part length: " + std::to_string(length));
    return start + length;
}

std::string between(std::string_view bytes, std::size_t start, std::size_t end)
{
    return std::string(bytes.substr(start, end - start));
}

/// Where the parts of a frame end.
struct Layout {
    std::size_t total;
    std::size_t proxyEnd;
    std::optional<std::size_t> headerEnd;
};

/// The layout of the frame at the start of `bytes` once it has arrived whole. Each length is checked as soon as it
/// has arrived.
std::optional<Layout> measure(std::string_view bytes, std::size_t sizeLimit)
{
    if (bytes.size() < LENGTH_SIZE)
        return std::nullopt;
    const std::size_t total = IOUtil::bytesToInt(bytes);
    if (total > sizeLimit)
        throw FrameError("Frame too long: " + std::to_string(total));

    const auto proxyEnd = endOfPart(bytes, LENGTH_SIZE, total);
    if (!proxyEnd)
        return std::nullopt;
    const auto headerEnd = *proxyEnd < total ? endOfPart(bytes, *proxyEnd, total) : std::nullopt;
    if (bytes.size() < total)
        return std::nullopt;
    return Layout{total, *proxyEnd, headerEnd};
}

} // namespace

std::string encodeFrame(const Frame& frame)
{
    std::string bytes = IOUtil::intToBytes(0) + IOUtil::intToBytes(frame.proxy.size()) + frame.proxy;
    if (frame.header) {
        bytes += IOUtil::intToBytes(frame.header->size()) + *frame.header;
        bytes += frame.body;
    }
    IOUtil::intToBytes(bytes.size()).copy(bytes.data(), LENGTH_SIZE);
    return bytes;
}

void FrameReader::append(std::string_view bytes)
{
    bytes.copy(room(bytes.size()).data(), bytes.size());
    fill(bytes.size());
    take(bytes.size());
}

std::span<char> FrameReader::room(std::size_t size)
{
    // Dropping the cut frames only once they outweigh the rest moves each byte a bounded number of times, and
    // doubling the buffer as the rest grows makes room a bounded number of times for each byte.
    const std::size_t kept = _filled - _start;
    if (_start > 0 && _start >= kept) {
        if (kept > 0)
            std::memmove(_store.data(), _store.data() + _start, kept);
        _taken -= _start;
        _filled = kept;
        _start = 0;
    }
    if (size > _store.capacity() - _filled)
        _store.grow(std::max(_filled + size, 2 * _filled), _filled);
    return {_store.data() + _filled, size};
}

void FrameReader::fill(std::size_t count)
{
    _filled += count;
}

std::string_view FrameReader::take(std::size_t count)
{
    const std::string_view taken(_store.data() + _taken, count);
    _taken += count;
    return taken;
}

FrameView viewFrame(std::string_view bytes)
{
    const auto layout = measure(bytes, bytes.size());
    if (!layout || layout->total != bytes.size())
        throw FrameError("Not one whole frame: " + std::to_string(bytes.size()) + " bytes");
    FrameView view{.proxy = bytes.substr(2 * LENGTH_SIZE, layout->proxyEnd - 2 * LENGTH_SIZE)};
    if (layout->headerEnd) {
        view.header = bytes.substr(layout->proxyEnd + LENGTH_SIZE, *layout->headerEnd - layout->proxyEnd - LENGTH_SIZE);
        view.body = bytes.substr(*layout->headerEnd);
    }
    return view;
}

std::optional<Frame> FrameReader::next()
{
    const std::string_view bytes = pending();
    const auto layout = measure(bytes, _sizeLimit);
    if (!layout)
        return std::nullopt;
    const std::size_t total = layout->total;

    Frame frame{.proxy = between(bytes, 2 * LENGTH_SIZE, layout->proxyEnd)};
    if (layout->headerEnd) {
        frame.header = between(bytes, layout->proxyEnd + LENGTH_SIZE, *layout->headerEnd);
        frame.body = between(bytes, *layout->headerEnd, total);
    }
    advance(total);
    return frame;
}

std::optional<WholeFrame> FrameReader::nextWhole()
{
    const auto total = wholeLength();
    if (!total)
        return std::nullopt;
    const std::size_t end = _start + *total;
    const std::size_t after = _filled - end;
    _consumed += *total;
    // A reader asked after every piece keeps what follows within the last one.
    if (after <= *total) {
        ByteStore rest(after);
        if (after > 0)
            std::memcpy(rest.data(), _store.data() + end, after);
        WholeFrame frame(std::exchange(_store, std::move(rest)), _start, *total);
        _taken -= end;
        _filled = after;
        _start = 0;
        return frame;
    }
    ByteStore copy(*total);
    std::memcpy(copy.data(), _store.data() + _start, *total);
    _start = end;
    return WholeFrame(std::move(copy), 0, *total);
}

bool FrameReader::skip()
{
    const auto total = wholeLength();
    if (total)
        advance(*total);
    return total.has_value();
}

std::optional<std::size_t> FrameReader::wholeLength() const
{
    const auto layout = measure(pending(), _sizeLimit);
    return layout ? std::optional(layout->total) : std::nullopt;
}

void FrameReader::advance(std::size_t total)
{
    _consumed += total;
    _start += total;
    if (_start < _filled)
        return;
    _start = _taken = _filled = 0;
    // The room of a read is kept for the next; what a large frame needed is not held while none comes.
    if (_store.capacity() > KEPT_ROOM)
        _store = {};
}

std::string IOUtil::intToBytes(std::size_t value)
{
    constexpr std::size_t LOW_31_BITS = 0x7FFFFFFF;
    value &= LOW_31_BITS;

    std::string bytes(LENGTH_SIZE, '\0');
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, value >>= CHAR_BIT)
        *byte = static_cast<char>(value);
    return bytes;
}

std::uint32_t IOUtil::bytesToInt(std::string_view bytes)
{
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, LENGTH_SIZE))
        value = value << CHAR_BIT | static_cast<unsigned char>(byte);
    return value;
}

} // namespace tarrowind::proto
