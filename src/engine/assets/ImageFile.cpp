#include "engine/assets/ImageFile.h"

#include "base/Files.h"
#include "engine/assets/GifFile.h"
#include "engine/assets/ImageHeader.h"
#include "engine/assets/JpegFile.h"
#include "engine/assets/PngRows.h"
#include "engine/render/TexturePage.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Workers.h"

#include <algorithm>

namespace tarrowind {
namespace {

/// A picture of this many bytes or more is worth decoding in bands; a band is about as much.
constexpr std::size_t BAND_BYTES = std::size_t(1) << 20;
constexpr std::size_t LEAST_BANDED_BYTES = 2 * BAND_BYTES;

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

/// The header has been read and found within bounds. Each kind has a decoder of its own, which reads nothing else
/// and is held to the header's size.
Bitmap decodeImage(ByteView file, const ImageHeader& header)
{
    switch (header.kind) {
    case ImageHeader::Kind::Jpeg: return decodeJpeg(file, header);
    case ImageHeader::Kind::Gif: return decodeGif(file, header);
    case ImageHeader::Kind::Png: break;
    }
    PngRows::check(file);
    PngRows png(file, header);
    Bitmap bitmap{.width = png.width(), .height = png.height()};
    bitmap.pixels.resize(std::size_t(bitmap.width) * std::size_t(bitmap.height) * Bitmap::BYTES_PER_PIXEL);
    png.readAll(bitmap.pixels.data());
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

ImageFile::ImageFile(Bytes file, Decoding decoding, bool mipMaps, PictureMemory::Charge charge)
    : ImageFile(std::move(file), decoding, mipMaps)
{
    _charge = std::move(charge);
}

ImageFile::ImageFile(Bytes file, Decoding decoding, bool mipMaps)
{
    const ImageHeader header = ImageHeader::read(file);
    const bool isPng = header.kind == ImageHeader::Kind::Png;
    const bool isLarge = header.pixels() * Bitmap::BYTES_PER_PIXEL >= LEAST_BANDED_BYTES;
    if (isPng && decoding == Decoding::WhenDrawn) {
        _bitmap = {.width = header.width, .height = header.height};
        _undecoded = std::move(file);
    } else if (isPng && decoding == Decoding::InBands && isLarge && !PngRows::isInterlaced(file)) {
        PngRows::check(file);
        PngRows png(file, header);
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
    if (!_page && _undecoded.empty()) {
        _page = std::make_shared<TexturePage>(std::move(_bitmap), options.mipMaps);
        TexturePage::awaitUpload(_page);
    } else if (!_page) {
        _page = std::make_shared<TexturePage>(
            width(), height(), [file = std::move(_undecoded)] { return decodeImage(file, ImageHeader::read(file)); },
            options.mipMaps);
    }
    _page->charge(std::move(_charge));
    return Texture::ofPage(std::move(_page), options.scale);
}

} // namespace tarrowind
