/*
 * Decodes the first frame of a GIF held in memory, through giflib. `decodeGif` opens the bytes
 * with a callback that reads from a cursor, then walks the records: extensions may change which
 * colour index is left undrawn, and the first image record ends the walk. `readFrame` then turns
 * that frame's rows into RGBA pixels, using the description that giflib has just left in the
 * `GifFileType`. Errors leave as `std::runtime_error`, and the handle is closed on the way out.
 */
#include "engine/assets/GifFile.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace tarrowind {
namespace {

struct Reading {
    ByteView file;
    std::size_t at = 0;
};

// Gives fewer bytes than asked at the end of the file, which giflib takes for a failed read: with
// 10 bytes left and 13 asked, it gives 10. A negative count gives none.
int readBytes(GifFileType* gif, GifByteType* into, int count)
{
    auto& reading = *static_cast<Reading*>(gif->UserData);
    const std::size_t given = std::min(std::size_t(std::max(count, 0)), reading.file.size() - reading.at);
    std::memcpy(into, reading.file.data() + reading.at, given);
    reading.at += given;
    return static_cast<int>(given);
}

struct GifCloser {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

[[noreturn]] void fail(int error)
{
    // `GifErrorString` gives null for a code it does not know, and a `std::string` must not be
    // made from null.
    const char* const reason = GifErrorString(error);
    throw std::runtime_error(std::string("The GIF does not read: ") + (reason ? reason : "unknown error"));
}

/// The index of the colour that is not drawn, from the frame's control block, which precedes the frame.
int readExtension(GifFileType& gif, int transparent)
{
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(&gif, &code, &block) == GIF_ERROR)
        fail(gif.Error);
    // The block starts with its own length, so the data begins at `block + 1`. An extension
    // without data gives a null block.
    if (code == GRAPHICS_EXT_FUNC_CODE && block) {
        GraphicsControlBlock control{};
        // Without a transparent colour this is `NO_TRANSPARENT_COLOR`, so a later control block
        // also cancels an earlier one's index.
        if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
            transparent = control.TransparentColor;
    }
    // The remaining data blocks must be read up to the null one, or the next record would be
    // looked for inside them.
    while (block) {
        if (DGifGetExtensionNext(&gif, &block) == GIF_ERROR)
            fail(gif.Error);
    }
    return transparent;
}

/// The rows of an interlaced frame come in four passes: every eighth from the first, every eighth from the fifth,
/// every fourth from the third, then every other one from the second.
std::vector<int> rowOrder(int height, bool isInterlaced)
{
    std::vector<int> order;
    order.reserve(std::size_t(height));
    if (!isInterlaced) {
        for (int row = 0; row < height; ++row)
            order.push_back(row);
        return order;
    }
    // First row and step of the passes. Ten rows come as 0, 8, then 4, then 2, 6, then 1, 3, 5, 7,
    // 9.
    constexpr std::array<std::pair<int, int>, 4> PASSES{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
    for (const auto& [first, step] : PASSES) {
        for (int row = first; row < height; row += step)
            order.push_back(row);
    }
    return order;
}

Bitmap readFrame(GifFileType& gif, const ImageHeader& header, int transparent)
{
    const GifImageDesc& frame = gif.Image;
    if (frame.Width <= 0 || frame.Height <= 0 || frame.Width > header.width || frame.Height > header.height)
        throw std::runtime_error("The GIF's frame is not within the size that its header says");
    // The frame's own colour table goes before the one shared by the whole file.
    const ColorMapObject* const colours = frame.ColorMap ? frame.ColorMap : gif.SColorMap;
    if (!colours || !colours->Colors)
        throw std::runtime_error("The GIF has no colours");

    Bitmap bitmap{.width = frame.Width, .height = frame.Height};
    const std::size_t rowBytes = std::size_t(bitmap.width) * Bitmap::BYTES_PER_PIXEL;
    // The resize fills with zeros, so pixels skipped below are already transparent black.
    bitmap.pixels.resize(rowBytes * std::size_t(bitmap.height));
    std::vector<GifPixelType> indices(std::size_t(bitmap.width));
    // The lines are read in the order stored, while `row` says where each one lands in the bitmap.
    for (const int row : rowOrder(bitmap.height, frame.Interlace)) {
        if (DGifGetLine(&gif, indices.data(), bitmap.width) == GIF_ERROR)
            fail(gif.Error);
        std::uint8_t* pixel = &bitmap.pixels[std::size_t(row) * rowBytes];
        for (const GifPixelType index : indices) {
            // A colour that is not drawn, or that the table lacks, stays clear, which needs no premultiplying.
            if (index != transparent && index < colours->ColorCount) {
                const GifColorType& colour = colours->Colors[index];
                pixel[0] = colour.Red;
                pixel[1] = colour.Green;
                pixel[2] = colour.Blue;
                pixel[3] = 0xFF;
            }
            pixel += Bitmap::BYTES_PER_PIXEL;
        }
    }
    return bitmap;
}

} // namespace

Bitmap decodeGif(ByteView file, const ImageHeader& header)
{
    // Declared before the handle, which keeps a pointer to it, so that it outlives the handle.
    Reading reading{file};
    int error = 0;
    const std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reading, &readBytes, &error));
    if (!gif)
        fail(error);
    int transparent = NO_TRANSPARENT_COLOR;
    while (true) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        // A byte that begins no block is passed over, as the header's measure passes over it.
        if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) {
            // The failed call has consumed its byte, so the loop moves on and ends at the latest
            // when the bytes run out, which is another error.
            if (gif->Error == D_GIF_ERR_WRONG_RECORD)
                continue;
            fail(gif->Error);
        }
        if (record == TERMINATE_RECORD_TYPE)
            throw std::runtime_error("The GIF has no frame");
        if (record == EXTENSION_RECORD_TYPE) {
            transparent = readExtension(*gif, transparent);
            continue;
        }
        // Fills `gif->Image` and the frame's colour table, which `readFrame` needs.
        if (DGifGetImageDesc(gif.get()) == GIF_ERROR)
            fail(gif->Error);
        return readFrame(*gif, header, transparent);
    }
}

} // namespace tarrowind
