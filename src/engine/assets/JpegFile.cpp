#include "engine/assets/JpegFile.h"

#include <cstdio>
// The library's header needs the standard ones before it.
#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>
#include <stdexcept>
#include <string>

namespace tarrowind {
namespace {

/// Beyond the picture's own pixels, the decoder may take half as much as the largest picture's. A progressive file
/// keeps every coefficient of its picture until its last scan, two bytes for each pixel of each colour at full
/// resolution, so a large one of full colour resolution is refused: a news photograph of 10 megapixels still reads.
constexpr long DECODER_MEMORY = long(ImageHeader::MAX_PIXELS * Bitmap::BYTES_PER_PIXEL / 2);
/// A progressive file of the usual kinds has about ten; each one is a pass over the whole picture.
constexpr int MOST_SCANS = 100;
/// Grey, colour, or the four inks of a print.
constexpr int MOST_COLOURS = 4;

/// The decoder's state. Each call into it has a frame of its own that holds no C++ object, as its errors end in a
/// long jump back to that frame.
struct Decoding {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf failed{};
    std::string reason;

    static void onError(j_common_ptr common)
    {
        auto& self = *static_cast<Decoding*>(common->client_data);
        char message[JMSG_LENGTH_MAX] = {};
        (*common->err->format_message)(common, message);
        // The decoder asks for a file to keep what does not fit in the memory that it is allowed.
        self.reason =
            common->err->msg_code == JERR_NO_BACKING_STORE ? "The JPEG needs more memory than it may take" : message;
        std::longjmp(self.failed, 1);
    }

    /// Called as each row of the file is taken in, so it hears of each scan before the scan is decoded.
    static void onProgress(j_common_ptr common)
    {
        auto& self = *static_cast<Decoding*>(common->client_data);
        if (self.info.input_scan_number > MOST_SCANS) {
            self.reason = "The JPEG has too many scans";
            std::longjmp(self.failed, 1);
        }
    }

    static void onWarning(j_common_ptr /*common*/, int /*level*/) {}
};

bool readHeader(Decoding& decoding, ByteView file)
{
    if (setjmp(decoding.failed))
        return false;
    jpeg_create_decompress(&decoding.info);
    jpeg_mem_src(&decoding.info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&decoding.info, TRUE);
    return true;
}

bool start(Decoding& decoding)
{
    if (setjmp(decoding.failed))
        return false;
    jpeg_start_decompress(&decoding.info);
    return true;
}

bool readRow(Decoding& decoding, std::uint8_t* row)
{
    if (setjmp(decoding.failed))
        return false;
    JSAMPROW rows[] = {row};
    // The decoder makes up the rows of a file that ends early, so a row that does not come is a fault.
    return jpeg_read_scanlines(&decoding.info, rows, 1) == 1;
}

/// Most files of four inks come from a program that stores each ink inverted, so that it reads as how much of the
/// paper shows through.
void inksToColours(Bitmap& bitmap)
{
    for (std::size_t at = 0; at < bitmap.pixels.size(); at += Bitmap::BYTES_PER_PIXEL) {
        std::uint8_t* const pixel = &bitmap.pixels[at];
        const unsigned black = pixel[3];
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>(pixel[channel] * black / 255);
        pixel[3] = 0xFF;
    }
}

} // namespace

Bitmap decodeJpeg(ByteView file, const ImageHeader& header)
{
    Decoding decoding;
    decoding.info.err = jpeg_std_error(&decoding.errors);
    decoding.errors.error_exit = &Decoding::onError;
    decoding.errors.emit_message = &Decoding::onWarning;
    decoding.info.client_data = &decoding;
    struct Destroying {
        jpeg_decompress_struct& info;
        ~Destroying() { jpeg_destroy_decompress(&info); }
    } destroying{decoding.info};

    const auto fail = [&](const char* reason) -> Bitmap {
        throw std::runtime_error(decoding.reason.empty() ? reason : decoding.reason);
    };
    if (!readHeader(decoding, file))
        return fail("The JPEG does not read");
    jpeg_decompress_struct& info = decoding.info;
    if (int(info.image_width) != header.width || int(info.image_height) != header.height)
        return fail("The JPEG is not as large as its header says");
    if (info.num_components != 1 && info.num_components != 3 && info.num_components != MOST_COLOURS)
        return fail("The JPEG's colours are of no kind that the game shows");
    const bool isInks = info.num_components == MOST_COLOURS;
    info.out_color_space = isInks ? JCS_CMYK : JCS_EXT_RGBA;
    info.mem->max_memory_to_use = DECODER_MEMORY;
    decoding.progress.progress_monitor = &Decoding::onProgress;
    info.progress = &decoding.progress;
    if (!start(decoding))
        return fail("The JPEG does not read");
    if (int(info.output_width) != header.width || int(info.output_height) != header.height ||
        info.output_components != Bitmap::BYTES_PER_PIXEL)
        return fail("The JPEG is not as large as its header says");

    Bitmap bitmap{.width = header.width, .height = header.height};
    const std::size_t rowBytes = std::size_t(bitmap.width) * Bitmap::BYTES_PER_PIXEL;
    bitmap.pixels.resize(rowBytes * std::size_t(bitmap.height));
    while (info.output_scanline < info.output_height) {
        if (!readRow(decoding, &bitmap.pixels[info.output_scanline * rowBytes]))
            return fail("The JPEG does not read");
    }
    // The rest of the file is not read: what follows the last row shows nothing.
    if (isInks)
        inksToColours(bitmap);
    return bitmap;
}

} // namespace tarrowind
