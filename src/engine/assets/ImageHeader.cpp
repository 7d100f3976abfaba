#include "engine/assets/ImageHeader.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace tarrowind {
namespace {

/// Reads fields at offsets that may lie past the end: those give nothing.
class Fields {
public:
    explicit Fields(ByteView file) : _file(file) {}

    bool has(std::size_t offset, std::size_t count) const
    {
        return offset <= _file.size() && count <= _file.size() - offset;
    }
    std::optional<std::uint32_t> byteAt(std::size_t offset) const
    {
        return has(offset, 1) ? std::optional<std::uint32_t>(_file[offset]) : std::nullopt;
    }
    std::optional<std::uint32_t> bigEndian(std::size_t offset, int size) const
    {
        if (!has(offset, std::size_t(size)))
            return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i)
            value = value << 8 | _file[offset + std::size_t(i)];
        return value;
    }
    std::optional<std::uint32_t> littleEndian16(std::size_t offset) const
    {
        if (!has(offset, 2))
            return std::nullopt;
        return std::uint32_t(_file[offset]) | std::uint32_t(_file[offset + 1]) << 8;
    }
    bool startsWith(std::string_view text) const { return asText(_file).starts_with(text); }
    std::size_t size() const { return _file.size(); }

private:
    ByteView _file;
};

[[noreturn]] void refuse(const char* reason)
{
    throw std::runtime_error(reason);
}

ImageHeader pngHeader(const Fields& file)
{
    constexpr std::size_t TYPE_OFFSET = 12;
    constexpr std::size_t WIDTH_OFFSET = 16;
    constexpr std::size_t HEIGHT_OFFSET = 20;
    const auto width = file.bigEndian(WIDTH_OFFSET, 4);
    const auto height = file.bigEndian(HEIGHT_OFFSET, 4);
    if (!width || !height || file.bigEndian(TYPE_OFFSET, 4) != 0x49484452) // "IHDR"
        refuse("The PNG ends before its header");
    return {.kind = ImageHeader::Kind::Png,
            .width = static_cast<int>(std::min(*width, ImageHeader::MAX_SIDE + 1)),
            .height = static_cast<int>(std::min(*height, ImageHeader::MAX_SIDE + 1))};
}

/// The size is in the frame's header, which follows any number of other segments.
ImageHeader jpegHeader(const Fields& file)
{
    constexpr std::uint32_t MARKER = 0xFF;
    const auto isFrameHeader = [](std::uint32_t marker) {
        return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    };
    const auto standsAlone = [](std::uint32_t marker) {
        return marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7);
    };
    std::size_t at = 2;
    while (file.byteAt(at) == MARKER) {
        while (file.byteAt(at) == MARKER)
            ++at;
        const auto marker = file.byteAt(at++);
        if (!marker)
            break;
        if (standsAlone(*marker))
            continue;
        const auto length = file.bigEndian(at, 2);
        if (!length || *length < 2 || *marker == 0xD9 || *marker == 0xDA)
            break;
        if (isFrameHeader(*marker)) {
            const auto height = file.bigEndian(at + 3, 2);
            const auto width = file.bigEndian(at + 5, 2);
            if (!height || !width)
                break;
            return {.kind = ImageHeader::Kind::Jpeg, .width = int(*width), .height = int(*height)};
        }
        at += *length;
    }
    refuse("The JPEG has no frame header");
}

/// The largest of the screen and of every frame counts, whichever frame is shown. The blocks are walked as the decoder
/// walks them: a byte that begins no block is passed over, one at a time, and the frames after it count too.
ImageHeader gifHeader(const Fields& file)
{
    constexpr std::size_t SCREEN_SIZE = 13;
    constexpr std::size_t FRAME_SIZE = 10;
    constexpr std::uint32_t HAS_COLOURS = 0x80;
    constexpr std::uint32_t EXTENSION = 0x21;
    constexpr std::uint32_t FRAME = 0x2C;
    constexpr std::uint32_t END = 0x3B;
    const auto coloursSize = [](std::uint32_t flags) {
        return (flags & HAS_COLOURS) != 0 ? 3 * (std::size_t(2) << (flags & 7)) : 0;
    };
    if (!file.has(0, SCREEN_SIZE))
        refuse("The GIF ends before its header");
    std::uint32_t width = *file.littleEndian16(6);
    std::uint32_t height = *file.littleEndian16(8);
    std::size_t at = SCREEN_SIZE + coloursSize(*file.byteAt(10));
    const auto skipBlocks = [&] {
        while (const auto length = file.byteAt(at)) {
            at += 1 + *length;
            if (*length == 0)
                return;
        }
    };
    // What follows a cut cannot be decoded, so it need not be counted.
    while (const auto block = file.byteAt(at)) {
        if (*block == END || (*block == FRAME && !file.has(at, FRAME_SIZE)))
            break;
        if (*block == EXTENSION) {
            at += 2;
            skipBlocks();
        } else if (*block == FRAME) {
            width = std::max(width, *file.littleEndian16(at + 5));
            height = std::max(height, *file.littleEndian16(at + 7));
            at += FRAME_SIZE + coloursSize(*file.byteAt(at + 9)) + 1;
            skipBlocks();
        } else {
            ++at;
        }
    }
    return {.kind = ImageHeader::Kind::Gif, .width = int(width), .height = int(height)};
}

} // namespace

ImageHeader ImageHeader::read(ByteView bytes)
{
    const Fields file(bytes);
    ImageHeader header;
    if (file.startsWith("\x89PNG\r\n\x1a\n"))
        header = pngHeader(file);
    else if (file.startsWith("\xFF\xD8"))
        header = jpegHeader(file);
    else if (file.startsWith("GIF87a") || file.startsWith("GIF89a"))
        header = gifHeader(file);
    else
        refuse(file.size() == 0 ? "The image is empty" : "The file is no PNG, JPEG or GIF");
    if (header.width <= 0 || header.height <= 0 || std::uint32_t(header.width) > MAX_SIDE ||
        std::uint32_t(header.height) > MAX_SIDE || header.pixels() > MAX_PIXELS)
        refuse("The image is empty or too large");
    return header;
}

} // namespace tarrowind
