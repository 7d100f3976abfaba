#include "proto/Frame.h"

#include <climits>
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
    // Dropping the cut frames only once they outweigh the rest moves each byte a bounded number of times.
    if (_start > 0 && _start >= _buffer.size() - _start) {
        _buffer.erase(0, _start);
        _start = 0;
    }
    _buffer += bytes;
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
    const bool endsTheBytes = bytes.size() == total;
    if (layout->headerEnd) {
        frame.header = between(bytes, layout->proxyEnd + LENGTH_SIZE, *layout->headerEnd);
        // The body of a frame that ends what has arrived, as a large reply does, is the buffer itself: the reply is
        // not held twice while it is decoded, and the buffer does not stay at its size.
        if (endsTheBytes) {
            _buffer.erase(0, _start + *layout->headerEnd);
            frame.body = std::exchange(_buffer, {});
            _start = 0;
            _consumed += total;
            return frame;
        }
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
    const std::string_view rest = pending().substr(*total);
    _consumed += *total;
    // A reader asked after every append keeps what follows within the last one.
    if (rest.size() <= *total) {
        std::string after(rest);
        return WholeFrame(std::exchange(_buffer, std::move(after)), std::exchange(_start, 0), *total);
    }
    WholeFrame frame(std::string(pending().substr(0, *total)), 0, *total);
    _start += *total;
    return frame;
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
    if (_start + total == _buffer.size()) {
        _buffer.clear();
        _start = 0;
    } else {
        _start += total;
    }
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
