#include "engine/assets/ImageFile.h"

#include "base/Files.h"
#include "engine/assets/ImageHeader.h"
#include "engine/render/TexturePage.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Workers.h"

#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstring>
#include <mutex>
#include <optional>

namespace tarrowind {
namespace {

/// A picture of this many bytes or more is worth decoding in bands; a band is about as much.
constexpr std::size_t BAND_BYTES = std::size_t(1) << 20;
constexpr std::size_t LEAST_BANDED_BYTES = 2 * BAND_BYTES;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface checkedSurface(SDL_Surface* surface)
{
    if (!surface) {
        // SDL keeps a message for each thread, and frees it by itself only for threads that it started.
        const std::string reason = SDL_GetError();
        SDL_TLSCleanup();
        throw std::runtime_error(reason);
    }
    return {surface, SDL_FreeSurface};
}

std::uint32_t bigEndianAt(ByteView file, std::size_t offset)
{
    std::uint32_t value = 0;
    for (const auto byte : file.subspan(offset, 4))
        value = value << 8 | byte;
    return value;
}

/// True for a PNG whose rows are stored in passes over the whole picture rather than in order, one after another,
/// so that it cannot be read a band of rows at a time.
bool isInterlaced(ByteView file)
{
    constexpr std::size_t INTERLACE_OFFSET = 28;
    return file.size() > INTERLACE_OFFSET && file[INTERLACE_OFFSET] != 0;
}

/// The state of a PNG read a band of rows at a time, of a file whose chunks have been checked. Each call into the
/// decoder has a frame of its own that holds no C++ object, as its errors end in a long jump back to that frame.
class PngRows {
public:
    explicit PngRows(ByteView file) : _file(file)
    {
        _png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &PngRows::onError, &PngRows::onWarning);
        if (_png)
            _info = png_create_info_struct(_png);
        if (!_png || !_info) {
            png_destroy_read_struct(&_png, &_info, nullptr);
            throw std::runtime_error("No memory for the PNG's decoder");
        }
        // Every chunk's checksum has been checked already (`checkPngChunks`), which is what finds a damaged file,
        // so the decoder neither works them out again nor sums the inflated rows: a tenth of its work.
        png_set_crc_action(_png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
        png_set_option(_png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
        png_set_read_fn(_png, this, &PngRows::read);
        // No destructor runs for an object whose constructor throws.
        if (!readInfo()) {
            png_destroy_read_struct(&_png, &_info, nullptr);
            fail();
        }
    }

    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;
    ~PngRows() { png_destroy_read_struct(&_png, &_info, nullptr); }

    int width() const { return int(png_get_image_width(_png, _info)); }
    int height() const { return int(png_get_image_height(_png, _info)); }

    /// The next rows, as they are stored: for a plain RGBA file, the pixels.
    void readRows(std::uint8_t* pixels, int numRows)
    {
        const std::size_t rowBytes = std::size_t(width()) * Bitmap::BYTES_PER_PIXEL;
        _rows.resize(std::size_t(numRows));
        for (std::size_t row = 0; row < _rows.size(); ++row)
            _rows[row] = pixels + row * rowBytes;
        if (!readRows(_rows.data(), png_uint_32(numRows)))
            fail();
    }

private:
    bool readInfo()
    {
        if (setjmp(png_jmpbuf(_png)))
            return false;
        png_read_info(_png, _info);
        return true;
    }

    bool readRows(png_bytepp rows, png_uint_32 numRows)
    {
        if (setjmp(png_jmpbuf(_png)))
            return false;
        png_read_rows(_png, rows, nullptr, numRows);
        return true;
    }

    [[noreturn]] void fail() const { throw std::runtime_error(_error.empty() ? "The PNG does not read" : _error); }

    static void read(png_structp png, png_bytep data, std::size_t size)
    {
        auto& self = *static_cast<PngRows*>(png_get_io_ptr(png));
        if (size > self._file.size() - self._at)
            png_error(png, "The PNG ends before its last chunk");
        std::memcpy(data, self._file.data() + self._at, size);
        self._at += size;
    }

    static void onError(png_structp png, png_const_charp message)
    {
        auto& self = *static_cast<PngRows*>(png_get_error_ptr(png));
        self._error = message;
        png_longjmp(png, 1);
    }

    static void onWarning(png_structp /*png*/, png_const_charp /*message*/) {}

    ByteView _file;
    std::size_t _at = 0;
    png_structp _png = nullptr;
    png_infop _info = nullptr;
    std::vector<png_bytep> _rows;
    std::string _error;
};

/// Hands the picture to the page a band at a time, reusing each band's memory once it is on the GPU.
void decodeInBands(PngRows& png, PageBands& bands)
{
    // Whatever stops the decoding leaves a page that draws nothing.
    struct Abandoning {
        PageBands& bands;
        bool isDone = false;
        ~Abandoning()
        {
            if (!isDone)
                bands.abandon();
        }
    } abandoning{bands};

    const std::size_t rowBytes = std::size_t(png.width()) * Bitmap::BYTES_PER_PIXEL;
    const int bandRows = static_cast<int>(std::max<std::size_t>(1, BAND_BYTES / rowBytes));
    std::vector<std::uint8_t> memory;
    for (int row = 0; row < png.height() && bands.isWanted(); row += bandRows) {
        Bitmap band{.width = png.width(), .height = std::min(bandRows, png.height() - row)};
        band.pixels = std::move(memory);
        band.pixels.resize(rowBytes * std::size_t(band.height));
        png.readRows(band.pixels.data(), band.height);
        band.premultiply();
        memory = bands.add(std::move(band.pixels));
    }
    bands.end();
    abandoning.isDone = true;
}

/// The decoder drops an ancillary chunk whose checksum fails and shows the rest, so a damaged file would pass
/// unseen; every chunk is checked here first. True if the file holds plain 8-bit RGBA with no word on its
/// colours, whose bytes are then the pixels as they stand.
bool checkPngChunks(ByteView file)
{
    constexpr std::size_t SIGNATURE_SIZE = 8;
    constexpr std::size_t FRAME_SIZE = 12; // length, type, checksum
    constexpr std::size_t HEADER_SIZE = 13;
    constexpr std::uint8_t EIGHT_BITS = 8;
    constexpr std::uint8_t RGBA = 6;
    bool isPlainRgba = false;
    std::size_t at = SIGNATURE_SIZE;
    while (file.size() - at >= FRAME_SIZE) {
        const std::uint32_t length = bigEndianAt(file, at);
        if (length > file.size() - at - FRAME_SIZE)
            throw std::runtime_error("A chunk of the PNG runs past its end");
        const auto typeAndData = file.subspan(at + 4, std::size_t(length) + 4);
        if (crc32(0, typeAndData.data(), static_cast<uInt>(typeAndData.size())) != bigEndianAt(file, at + 8 + length))
            throw std::runtime_error("A chunk of the PNG fails its checksum");
        const std::string_view type = asText(typeAndData.first(4));
        if (type == "IHDR" && length == HEADER_SIZE)
            isPlainRgba = typeAndData[12] == EIGHT_BITS && typeAndData[13] == RGBA;
        else if (type == "gAMA" || type == "cHRM" || type == "sRGB" || type == "iCCP")
            isPlainRgba = false;
        if (type == "IEND")
            return isPlainRgba;
        at += FRAME_SIZE + length;
    }
    throw std::runtime_error("The PNG ends before its last chunk");
}

/// Decodes straight into the bitmap, where a decoder's own picture and its copy would take twice the memory
/// for a while: with several large pictures decoded at once, tens of megabytes.
Bitmap decodePlainRgba(ByteView file)
{
    if (!isInterlaced(file)) {
        PngRows png(file);
        Bitmap bitmap{.width = png.width(), .height = png.height()};
        bitmap.pixels.resize(std::size_t(bitmap.width) * std::size_t(bitmap.height) * Bitmap::BYTES_PER_PIXEL);
        png.readRows(bitmap.pixels.data(), bitmap.height);
        bitmap.premultiply();
        return bitmap;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const auto fail = [&]() -> Bitmap {
        const std::string reason = image.message;
        png_image_free(&image);
        throw std::runtime_error(reason);
    };
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size()))
        return fail();
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap{.width = static_cast<int>(image.width), .height = static_cast<int>(image.height)};
    bitmap.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
        return fail();
    bitmap.premultiply();
    return bitmap;
}

/// The header has been read and found within bounds. The library picks its decoder by the file's own signature,
/// whatever kind it is told, so it reads the file as the kind that the header found only because no kind that it
/// tries first claims these first bytes.
Bitmap decodeImage(ByteView file, const ImageHeader& header)
{
    // Left to itself the library would set its decoders up from several workers at once.
    static std::once_flag decodersReady;
    std::call_once(decodersReady, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });

    if (header.kind == ImageHeader::Kind::Png && checkPngChunks(file))
        return decodePlainRgba(file);
    const char* const kind = header.kind == ImageHeader::Kind::Png    ? "PNG"
                             : header.kind == ImageHeader::Kind::Jpeg ? "JPG"
                                                                      : "GIF";
    auto surface =
        checkedSurface(IMG_LoadTyped_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, kind));
    if (surface->w > header.width || surface->h > header.height)
        throw std::runtime_error("The image is larger than its header says");
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = checkedSurface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));

    Bitmap bitmap{.width = surface->w, .height = surface->h};
    const std::size_t rowSize = std::size_t(bitmap.width) * Bitmap::BYTES_PER_PIXEL;
    bitmap.pixels.resize(rowSize * bitmap.height);
    const auto* const rows = static_cast<const std::uint8_t*>(surface->pixels);
    for (std::size_t y = 0; y < std::size_t(bitmap.height); ++y)
        std::memcpy(&bitmap.pixels[y * rowSize], rows + y * surface->pitch, rowSize);
    bitmap.premultiply();
    return bitmap;
}

} // namespace

ImageFile::Decoding ImageFile::usualDecoding()
{
    return Platform::current().settings().decodeImagesWhenDrawn ? Decoding::WhenDrawn : Decoding::Now;
}

ImageFile::Decoding ImageFile::usualDecodingOnWorkers()
{
    // Bands go up in frames, which virtual time does not draw while a load is on its way.
    const Decoding decoding = usualDecoding();
    return decoding == Decoding::Now && !Platform::current().loop().isVirtual() ? Decoding::InBands : decoding;
}

ImageFile::ImageFile(Bytes file, Decoding decoding, bool mipMaps)
{
    const ImageHeader header = ImageHeader::read(file);
    const bool isPng = header.kind == ImageHeader::Kind::Png;
    const bool isLarge = header.pixels() * Bitmap::BYTES_PER_PIXEL >= LEAST_BANDED_BYTES;
    if (isPng && decoding == Decoding::WhenDrawn) {
        _bitmap = {.width = header.width, .height = header.height};
        _undecoded = std::move(file);
    } else if (isPng && decoding == Decoding::InBands && isLarge && !isInterlaced(file) && checkPngChunks(file)) {
        PngRows png(file);
        auto [page, bands] = TexturePage::fedInBands(png.width(), png.height(), mipMaps);
        decodeInBands(png, *bands);
        _bitmap = {.width = png.width(), .height = png.height()};
        _page = std::move(page);
    } else {
        _bitmap = decodeImage(file, header);
    }
}

std::shared_ptr<Texture> ImageFile::toTexture(TextureOptions options) &&
{
    if (_page)
        return Texture::ofPage(std::move(_page), options.scale);
    if (_undecoded.empty())
        return Texture::fromBitmap(std::move(_bitmap), options);
    return Texture::whenDrawn(
        width(), height(), [file = std::move(_undecoded)] { return decodeImage(file, ImageHeader::read(file)); },
        options);
}

void loadTexture(Owner& owner, const std::filesystem::path& file, TextureOptions options,
                 Callback<std::shared_ptr<Texture>> loaded, Callback<std::string> failed)
{
    Platform::current().workers().run(
        owner,
        [file, decoding = ImageFile::usualDecodingOnWorkers(), mipMaps = options.mipMaps] {
            return ImageFile(readWholeFile(file), decoding, mipMaps);
        },
        [options, loaded](ImageFile& image) { loaded(std::move(image).toTexture(options)); },
        [failed](const std::string& reason) { failed(reason); });
}

} // namespace tarrowind
