/*
 * Finds a picture's kind and size from its header fields, without decoding pixels. Both `read`
 * overloads wrap their source in a `Fields`, which answers offset lookups from memory or from a
 * file alike, and pass it to `readHeader`. That picks a parser by the leading signature and then
 * holds the size it returns to the same bounds for all three kinds. The parsers walk by offsets
 * taken from the file itself, so they rely on a lookup past the end giving nothing.
 */
#include "engine/assets/ImageHeader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace tarrowind {
namespace {

[[noreturn]] void refuse(const char* reason)
{
    throw std::runtime_error(reason);
}

/// Reads fields at offsets that may lie past the end: those give nothing. A file is read a window at a time around
/// what is asked, so that a header near the start of a large file costs only the bytes around it.
class Fields {
public:
    // The window is the whole file from the start, so `bytesAt` has no need of `_file`, which
    // stays null.
    explicit Fields(ByteView file) : _size(file.size()), _window(file) {}

    // The window starts empty, so the first lookup fills it.
    explicit Fields(const std::filesystem::path& path)
        : _file(std::fopen(path.c_str(), "rbe")), _size(std::filesystem::file_size(path))
    {
        if (!_file)
            throw std::system_error(errno, std::generic_category(), "Cannot open " + path.string());
    }

    // Compares by subtraction because `offset + count` could wrap round. With a size of 10, an
    // offset of 8 and a count of 4, 4 is more than the 2 left, so the answer is no.
    bool has(std::size_t offset, std::size_t count) const { return offset <= _size && count <= _size - offset; }
    std::optional<std::uint32_t> byteAt(std::size_t offset) const
    {
        return has(offset, 1) ? std::optional<std::uint32_t>(*bytesAt(offset, 1)) : std::nullopt;
    }
    // The first byte is the highest: 0x01 0x2C gives 300. A `size` above 4 would push the first
    // bytes out of the 32-bit value.
    std::optional<std::uint32_t> bigEndian(std::size_t offset, int size) const
    {
        if (!has(offset, std::size_t(size)))
            return std::nullopt;
        const std::uint8_t* const bytes = bytesAt(offset, std::size_t(size));
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i)
            value = value << 8 | bytes[i];
        return value;
    }
    // The first byte is the lowest: 0x2C 0x01 gives 300.
    std::optional<std::uint32_t> littleEndian16(std::size_t offset) const
    {
        if (!has(offset, 2))
            return std::nullopt;
        const std::uint8_t* const bytes = bytesAt(offset, 2);
        return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8;
    }
    bool startsWith(std::string_view text) const
    {
        return has(0, text.size()) && asText(ByteView(bytesAt(0, text.size()), text.size())) == text;
    }
    std::size_t size() const { return _size; }

private:
    static constexpr std::size_t WINDOW = std::size_t(64) << 10;

    /// `count` bytes at `offset`, which `has` them; valid until the next call.
    const std::uint8_t* bytesAt(std::size_t offset, std::size_t count) const
    {
        // Reads again when the range begins before the window or runs past its end.
        if (offset < _windowStart || offset - _windowStart + count > _window.size()) {
            // At least `count` bytes, but no more than the file has left: at offset 70,000 of a
            // 100,000-byte file, 30,000 are read. The window begins at the offset asked, which
            // suits parsers that walk forwards.
            _buffer.resize(std::min(std::max(WINDOW, count), _size - offset));
            if (std::fseek(_file.get(), static_cast<long>(offset), SEEK_SET) != 0 ||
                std::fread(_buffer.data(), 1, _buffer.size(), _file.get()) != _buffer.size())
                refuse("The picture's file ends before its size says");
            // Must be set again after the resize, which may have moved the buffer.
            _window = _buffer;
            _windowStart = offset;
        }
        return _window.data() + (offset - _windowStart);
    }

    struct CloseFile {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, CloseFile> _file;
    std::size_t _size;
    // Const lookups change these three, so one `Fields` over a file must not be used by several
    // threads at once.
    mutable Bytes _buffer;
    mutable ByteView _window;
    mutable std::size_t _windowStart = 0;
};

ImageHeader pngHeader(const Fields& file)
{
    // The signature takes 8 bytes and the first chunk's length 4, so the chunk's type is at 12 and
    // its data, which opens with the width and height, at 16.
    constexpr std::size_t TYPE_OFFSET = 12;
    constexpr std::size_t WIDTH_OFFSET = 16;
    constexpr std::size_t HEIGHT_OFFSET = 20;
    const auto width = file.bigEndian(WIDTH_OFFSET, 4);
    const auto height = file.bigEndian(HEIGHT_OFFSET, 4);
    if (!width || !height || file.bigEndian(TYPE_OFFSET, 4) != 0x49484452) // "IHDR"
        refuse("The PNG ends before its header");
    // A side is 32 bits wide and might turn negative as an `int`. Cut to one more than `MAX_SIDE`,
    // it still fits and is still refused by `readHeader`.
    return {.kind = ImageHeader::Kind::Png,
            .width = static_cast<int>(std::min(*width, ImageHeader::MAX_SIDE + 1)),
            .height = static_cast<int>(std::min(*height, ImageHeader::MAX_SIDE + 1))};
}

/// The size is in the frame's header, which follows any number of other segments.
ImageHeader jpegHeader(const Fields& file)
{
    constexpr std::uint32_t MARKER = 0xFF;
    const auto isFrameHeader = [](std::uint32_t marker) {
        // The three exceptions lie in the same range but mark tables or a reserved segment, not a
        // frame.
        return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    };
    // These markers have no length or data after them, so the next marker follows at once.
    const auto standsAlone = [](std::uint32_t marker) {
        return marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7);
    };
    // Past the two bytes of the signature.
    std::size_t at = 2;
    while (file.byteAt(at) == MARKER) {
        // Any number of 0xFF bytes may fill the space before a marker's code.
        while (file.byteAt(at) == MARKER)
            ++at;
        const auto marker = file.byteAt(at++);
        if (!marker)
            break;
        if (standsAlone(*marker))
            continue;
        const auto length = file.bigEndian(at, 2);
        // The length counts its own two bytes, so less than 2 is malformed. At the end of the
        // image or the start of the scan, no frame header can be expected any more.
        if (!length || *length < 2 || *marker == 0xD9 || *marker == 0xDA)
            break;
        if (isFrameHeader(*marker)) {
            // `at` is on the length field: two bytes of length and one of sample precision come
            // before the height.
            const auto height = file.bigEndian(at + 3, 2);
            const auto width = file.bigEndian(at + 5, 2);
            if (!height || !width)
                break;
            return {.kind = ImageHeader::Kind::Jpeg, .width = int(*width), .height = int(*height)};
        }
        // Leads from the length field to the next marker: a length of 16 read at 4 goes on at 20.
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
        // The low three bits give the number of colours, at three bytes each: 0x80 means 2 colours
        // and 6 bytes, 0x87 means 256 colours and 768 bytes.
        return (flags & HAS_COLOURS) != 0 ? 3 * (std::size_t(2) << (flags & 7)) : 0;
    };
    if (!file.has(0, SCREEN_SIZE))
        refuse("The GIF ends before its header");
    std::uint32_t width = *file.littleEndian16(6);
    std::uint32_t height = *file.littleEndian16(8);
    std::size_t at = SCREEN_SIZE + coloursSize(*file.byteAt(10));
    // Passes over a chain of data blocks, each led by its length, up to and including the empty
    // one that ends it, or to the end of the file.
    const auto skipBlocks = [&] {
        while (const auto length = file.byteAt(at)) {
            at += 1 + *length;
            if (*length == 0)
                return;
        }
    };
    // What follows a cut cannot be decoded, so it need not be counted.
    while (const auto block = file.byteAt(at)) {
        // A frame that passes this has its ten bytes, so the lookups below can be dereferenced.
        if (*block == END || (*block == FRAME && !file.has(at, FRAME_SIZE)))
            break;
        if (*block == EXTENSION) {
            // The introducer and the extension's label.
            at += 2;
            skipBlocks();
        } else if (*block == FRAME) {
            // Width and height grow separately: a 100 by 20 screen with a 50 by 80 frame counts as
            // 100 by 80.
            width = std::max(width, *file.littleEndian16(at + 5));
            height = std::max(height, *file.littleEndian16(at + 7));
            // The extra byte is the code size that stands before the frame's compressed data.
            at += FRAME_SIZE + coloursSize(*file.byteAt(at + 9)) + 1;
            skipBlocks();
        } else {
            ++at;
        }
    }
    return {.kind = ImageHeader::Kind::Gif, .width = int(width), .height = int(height)};
}

ImageHeader readHeader(const Fields& file)
{
    ImageHeader header;
    if (file.startsWith("\x89PNG\r\n\x1a\n"))
        header = pngHeader(file);
    else if (file.startsWith("\xFF\xD8"))
        header = jpegHeader(file);
    else if (file.startsWith("GIF87a") || file.startsWith("GIF89a"))
        header = gifHeader(file);
    else
        refuse(file.size() == 0 ? "The image is empty" : "The file is no PNG, JPEG or GIF");
    // The signs are checked before the casts to unsigned, and the sides before their product.
    if (header.width <= 0 || header.height <= 0 || std::uint32_t(header.width) > ImageHeader::MAX_SIDE ||
        std::uint32_t(header.height) > ImageHeader::MAX_SIDE || header.pixels() > ImageHeader::MAX_PIXELS)
        refuse("The image is empty or too large");
    return header;
}

} // namespace

ImageHeader ImageHeader::read(ByteView bytes)
{
    return readHeader(Fields(bytes));
}

ImageHeader ImageHeader::read(const std::filesystem::path& file)
{
    return readHeader(Fields(file));
}

} // namespace tarrowind
