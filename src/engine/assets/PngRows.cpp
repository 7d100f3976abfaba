/*
 * Turns a PNG held in memory into RGBA rows through libpng. The constructor sets up the decoder,
 * and `readInfo` requests the conversions and confirms the row size; then `readRows` takes
 * successive bands, or `readAll` the whole picture. `read` feeds the decoder from `_file`, a view
 * whose bytes must outlive the object. Errors travel in two steps: `onError` stores the message
 * and jumps back to the private method that set the jump point, which returns false, and `fail`
 * then throws.
 */
#include "engine/assets/PngRows.h"

#include "engine/render/Bitmap.h"

#include <zlib.h>

#include <cstring>
#include <stdexcept>
#include <string_view>

namespace tarrowind {
namespace {

// The bytes 00 00 01 02 give 258. The caller makes sure that four bytes follow `offset`.
std::uint32_t bigEndianAt(ByteView file, std::size_t offset)
{
    std::uint32_t value = 0;
    for (const auto byte : file.subspan(offset, 4))
        value = value << 8 | byte;
    return value;
}

} // namespace

PngRows::PngRows(ByteView file, const ImageHeader& header) : _file(file)
{
    _png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &PngRows::onError, &PngRows::onWarning);
    if (_png)
        _info = png_create_info_struct(_png);
    if (!_png || !_info) {
        png_destroy_read_struct(&_png, &_info, nullptr);
        throw std::runtime_error("No memory for the PNG's decoder");
    }
    // Every chunk's checksum has been checked already (`check`), which is what finds a damaged file, so the
    // decoder neither works them out again nor sums the inflated rows: a tenth of its work.
    png_set_crc_action(_png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_set_option(_png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_set_user_limits(_png, png_uint_32(header.width), png_uint_32(header.height));
    // Every chunk but the header, the palette, its transparency and the pixels: the colours are shown as stored.
    png_set_keep_unknown_chunks(_png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_read_fn(_png, this, &PngRows::read);
    // No destructor runs for an object whose constructor throws.
    if (!readInfo() || width() != header.width || height() != header.height) {
        // An empty `_error` means that the decoder raised nothing and the sizes differ: the limits
        // set above stop a larger picture, but not a smaller one.
        if (_error.empty())
            _error = "The PNG is not as large as its header says";
        png_destroy_read_struct(&_png, &_info, nullptr);
        fail();
    }
}

PngRows::~PngRows()
{
    png_destroy_read_struct(&_png, &_info, nullptr);
}

void PngRows::check(ByteView file)
{
    constexpr std::size_t SIGNATURE_SIZE = 8;
    constexpr std::size_t FRAME_SIZE = 12; // length, type, checksum
    std::size_t at = SIGNATURE_SIZE;
    // The subtraction is unsigned, so the file must hold at least its signature; after that, the
    // length check keeps `at` within the file.
    while (file.size() - at >= FRAME_SIZE) {
        const std::uint32_t length = bigEndianAt(file, at);
        // Compared with what is left instead of added to `at`, so a huge length cannot wrap a sum.
        // In a file of 100 bytes with `at` at 33, 55 bytes of data still fit and 56 are refused.
        if (length > file.size() - at - FRAME_SIZE)
            throw std::runtime_error("A chunk of the PNG runs past its end");
        // The checksum covers the type and the data, but not the length. For a header chunk of 13
        // bytes at offset 8, that is 17 bytes from offset 12, with the checksum at 29 and the next
        // chunk at 33.
        const auto typeAndData = file.subspan(at + 4, std::size_t(length) + 4);
        if (crc32(0, typeAndData.data(), static_cast<uInt>(typeAndData.size())) != bigEndianAt(file, at + 8 + length))
            throw std::runtime_error("A chunk of the PNG fails its checksum");
        if (asText(typeAndData.first(4)) == "IEND")
            return;
        at += FRAME_SIZE + length;
    }
    throw std::runtime_error("The PNG ends before its last chunk");
}

bool PngRows::isInterlaced(ByteView file)
{
    // The signature's 8 bytes, the header chunk's length and type in 8 more, then the 12 bytes of
    // its fields before the interlace method.
    constexpr std::size_t INTERLACE_OFFSET = 28;
    return file.size() > INTERLACE_OFFSET && file[INTERLACE_OFFSET] != 0;
}

// Continues after the rows of the last call, as the decoder keeps its place. `pixels` needs room
// for `numRows` full RGBA rows.
void PngRows::readRows(std::uint8_t* pixels, int numRows)
{
    pointRows(pixels, numRows);
    if (!readRows(_rows.data(), png_uint_32(numRows)))
        fail();
}

void PngRows::readAll(std::uint8_t* pixels)
{
    pointRows(pixels, height());
    // Each pass of an interlaced file fills in more of the same rows.
    for (int pass = 0; pass < _passes; ++pass) {
        if (!readRows(_rows.data(), png_uint_32(height())))
            fail();
    }
}

bool PngRows::readInfo()
{
    if (setjmp(png_jmpbuf(_png)))
        return false;
    png_read_info(_png, _info);
    // Read before the conversions are applied, as it decides which of them the file needs.
    const int colorType = png_get_color_type(_png, _info);
    png_set_strip_16(_png);
    png_set_expand(_png);
    if ((colorType & PNG_COLOR_MASK_COLOR) == 0)
        png_set_gray_to_rgb(_png);
    // The expansion already turns a tRNS chunk into alpha, so opaque alpha is added only where the
    // file has neither. Plain grey thus goes from one channel to three, then four.
    if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && png_get_valid(_png, _info, PNG_INFO_tRNS) == 0)
        png_set_add_alpha(_png, 0xFF, PNG_FILLER_AFTER);
    // Seven for an interlaced file and one for any other. It has to be asked for before
    // `png_read_update_info` settles the row layout.
    _passes = png_set_interlace_handling(_png);
    png_read_update_info(_png, _info);
    // `pointRows` spaces the rows by this size, so a longer decoded row would run into the next
    // one or past the buffer. The error jumps to the `setjmp` above.
    if (png_get_rowbytes(_png, _info) != std::size_t(width()) * Bitmap::BYTES_PER_PIXEL)
        png_error(_png, "The PNG's pixels do not become RGBA");
    return true;
}

bool PngRows::readRows(png_bytepp rows, png_uint_32 numRows)
{
    if (setjmp(png_jmpbuf(_png)))
        return false;
    png_read_rows(_png, rows, nullptr, numRows);
    return true;
}

void PngRows::pointRows(std::uint8_t* pixels, int numRows)
{
    const std::size_t rowBytes = std::size_t(width()) * Bitmap::BYTES_PER_PIXEL;
    _rows.resize(std::size_t(numRows));
    for (std::size_t row = 0; row < _rows.size(); ++row)
        _rows[row] = pixels + row * rowBytes;
}

void PngRows::fail() const
{
    throw std::runtime_error(_error.empty() ? "The PNG does not read" : _error);
}

void PngRows::read(png_structp png, png_bytep data, std::size_t size)
{
    auto& self = *static_cast<PngRows*>(png_get_io_ptr(png));
    // `png_error` does not return, so the copy stays within the file and `_at` never passes its
    // end.
    if (size > self._file.size() - self._at)
        png_error(png, "The PNG ends before its last chunk");
    std::memcpy(data, self._file.data() + self._at, size);
    self._at += size;
}

void PngRows::onError(png_structp png, png_const_charp message)
{
    auto& self = *static_cast<PngRows*>(png_get_error_ptr(png));
    // Copied before the jump, as the text may lie in a frame that the jump abandons. libpng
    // requires that this handler not return.
    self._error = message;
    png_longjmp(png, 1);
}

// Given to libpng so that it does not print warnings itself, as it does by default.
void PngRows::onWarning(png_structp /*png*/, png_const_charp /*message*/) {}

} // namespace tarrowind
