#include "../render/RenderFixture.h"
#include "engine/assets/ImageFile.h"
#include "engine/assets/ImageHeader.h"
#include "engine/display/Image.h"
#include "support/HeapPeak.h"
#include "support/SampleAssets.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <cstdio>
// The library's header needs the standard ones before it.
#include <jpeglib.h>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>

namespace tarrowind {
namespace {

std::string pngChunk(const std::string& type, const std::string& data)
{
    return sample::bigEndian(data.size()) + type + data + sample::bigEndian(sample::crc32(type + data));
}

std::string deflated(const std::string& data)
{
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
              static_cast<uLong>(data.size()), Z_BEST_COMPRESSION);
    packed.resize(size);
    return packed;
}

/// A GIF of a one-pixel screen whose frame follows `before`.
std::string gifWith(const std::string& before, int frameWidth, int frameHeight)
{
    const std::string file = sample::gif(1, 1, frameWidth, frameHeight);
    const std::size_t frame = file.find(',', 13);
    return file.substr(0, frame) + before + file.substr(frame);
}

/// A grey or colour JPEG stored in scans, a first one of every colour's average and then `moreScans` of the rest of
/// the first colour, each of them empty, as the decoder takes a scan that ends early as one of zeros.
std::string progressiveJpeg(int width, int height, int colours, int moreScans)
{
    const auto side = [](int value) { return std::string{char(value >> 8), char(value)}; };
    const std::string table = std::string(1, '\1') + std::string(15, '\0') + std::string(1, '\0');
    std::string frame = "\xFF\xC2" + side(8 + 3 * colours) + "\x08" + side(height) + side(width) + char(colours);
    std::string first = "\xFF\xDA" + side(6 + 2 * colours) + char(colours);
    for (int colour = 1; colour <= colours; ++colour) {
        frame += std::string{char(colour), '\x11', '\0'};
        first += std::string{char(colour), '\0'};
    }
    first += std::string("\0\0\0", 3);
    std::string file = std::string("\xFF\xD8\xFF\xDB\0\x43\0", 7) + std::string(64, '\1') + frame + "\xFF\xC4" +
                       std::string("\0\x14\0", 3) + table + "\xFF\xC4" + std::string("\0\x14\x10", 3) + table + first;
    for (int scan = 0; scan < moreScans; ++scan)
        file += std::string("\xFF\xDA\0\x08\1\1\0\1\x3F\0", 10);
    return file + "\xFF\xD9";
}

/// What a picture shows at a pixel: 0xRRGGBB over black, or the bytes that the file stores for it.
using Painting = std::function<std::uint32_t(int x, int y)>;
using Samples = std::function<std::string(int x, int y)>;

/// A PNG of any colour type and depth whose pixels' stored bytes `samplesAt` gives, its rows in order or in the seven
/// passes of an interlaced file.
std::string pngOf(int width, int height, int colourType, int depth, bool isInterlaced, const Samples& samplesAt,
                  const std::string& chunksBefore = "")
{
    constexpr std::array<std::array<int, 4>, 7> PASSES{
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    const std::vector<std::array<int, 4>> passes =
        isInterlaced ? std::vector(PASSES.begin(), PASSES.end()) : std::vector<std::array<int, 4>>{{0, 0, 1, 1}};
    std::string rows;
    for (const auto& [left, top, across, down] : passes) {
        for (int y = top; y < height && left < width; y += down) {
            rows += '\0';
            for (int x = left; x < width; x += across)
                rows += samplesAt(x, y);
        }
    }
    const std::string header = sample::bigEndian(width) + sample::bigEndian(height) +
                               std::string{char(depth), char(colourType), 0, 0, char(isInterlaced)};
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + chunksBefore + pngChunk("IDAT", deflated(rows)) +
           pngChunk("IEND", "");
}

/// A JPEG of one, three or four colours (grey, colour, or four inks), stored in one scan or in several.
std::string jpegOf(int width, int height, int colours, bool isProgressive, const Samples& samplesAt)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* made = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &made, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = colours;
    info.in_color_space = colours == 1 ? JCS_GRAYSCALE : colours == 3 ? JCS_RGB : JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    // Every colour at full resolution, so that each pixel's colour is its own.
    for (int colour = 0; colour < colours; ++colour)
        info.comp_info[colour].h_samp_factor = info.comp_info[colour].v_samp_factor = 1;
    if (isProgressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += samplesAt(x, y);
        JSAMPROW rows[] = {reinterpret_cast<JSAMPLE*>(row.data())};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string file(reinterpret_cast<const char*>(made), size);
    std::free(made);
    return file;
}

/// A GIF whose one frame fills a screen of this size with the colour at `indexAt` of four: red, green, blue and
/// white, of which the last is not drawn. Its rows are interlaced; `before` stands before the frame.
std::string gifOf(int width, int height, const std::function<int(int x, int y)>& indexAt, const std::string& before)
{
    // The codes are stored as they are, three bits each, the table cleared after every two before it grows a bit.
    constexpr unsigned CLEAR = 4;
    constexpr unsigned END = 5;
    std::string packed;
    unsigned bits = 0;
    int used = 0;
    const auto add = [&](unsigned code) {
        bits |= code << used;
        for (used += 3; used >= 8; used -= 8, bits >>= 8)
            packed += char(bits & 0xFF);
    };
    int count = 0;
    for (const auto& [top, down] : std::array<std::pair<int, int>, 4>{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}}) {
        for (int y = top; y < height; y += down) {
            for (int x = 0; x < width; ++x) {
                if (count++ % 2 == 0)
                    add(CLEAR);
                add(unsigned(indexAt(x, y)));
            }
        }
    }
    add(END);
    if (used > 0)
        packed += char(bits & 0xFF);
    std::string blocks;
    for (std::size_t at = 0; at < packed.size(); at += 255)
        blocks += char(std::min<std::size_t>(255, packed.size() - at)) + packed.substr(at, 255);
    const std::string sides = sample::littleEndian(width, 2) + sample::littleEndian(height, 2);
    const std::string control = std::string("!\xF9\x04\x01\0\0\x03\0", 8);
    return "GIF89a" + sides + std::string("\x81\0\0", 3) + std::string("\xFF\0\0\0\xFF\0\0\0\xFF\xFF\xFF\xFF", 12) +
           control + before + std::string(",\0\0\0\0", 5) + sides + "\x40\x02" + blocks + std::string("\0;", 2);
}

class PictureForms : public RenderFixture {
protected:
    /// Compares every pixel of the picture, drawn five times as large, with what it should show.
    testing::AssertionResult showsEveryPixel(const std::string& file, int width, int height, const Painting& shown,
                                             int tolerance)
    {
        stage.removeChildren();
        ImageFile image(toBytes(file), ImageFile::Decoding::Now);
        if (image.width() != width || image.height() != height)
            return testing::AssertionFailure() << image.width() << " x " << image.height();
        stage.addChild(make<Image>(std::move(image).toTexture({})))->setScale(SCALE);
        const Bitmap frame = display.screenshot();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t actual = frame.pixel(x * SCALE + SCALE / 2, y * SCALE + SCALE / 2) & WHITE;
                for (const int shift : {0, 8, 16}) {
                    if (std::abs(int(actual >> shift & 0xFF) - int(shown(x, y) >> shift & 0xFF)) > tolerance)
                        return testing::AssertionFailure() << "at " << x << ", " << y << ": " << std::hex << actual
                                                           << " instead of " << shown(x, y);
                }
            }
        }
        return testing::AssertionSuccess();
    }

    // Each pixel of the picture is drawn with the middle of a pixel of the window at its own middle.
    static constexpr int SCALE = 5;
};

/// Each kind's decoder turns every form of its files into the same straight colours.
TEST_F(PictureForms, EveryFormOfEveryKindShowsItsPixels)
{
    const auto bytes = [](std::initializer_list<int> values) {
        std::string made;
        for (const int value : values)
            made += char(value);
        return made;
    };
    // A grey for each pixel, made of its place, so that a pixel out of place shows.
    const auto greyAt = [](int x, int y) { return x * 30 + y * 3; };
    const Painting grey = [&](int x, int y) { return std::uint32_t(greyAt(x, y)) * 0x010101; };
    const Painting halves = [](int x, int /*y*/) { return x < 8 ? RED : BLUE; };
    const Painting thirds = [](int x, int y) { return std::array{RED, GREEN, BLACK}[(x + y) % 3]; };
    const Painting quarters = [](int x, int y) { return std::array{RED, GREEN, BLUE, BLACK}[(x + 2 * y) % 4]; };
    const std::string palette =
        pngChunk("PLTE", bytes({255, 0, 0, 0, 255, 0, 0, 0, 255})) + pngChunk("tRNS", bytes({255, 255, 0}));
    struct Case {
        const char* what;
        std::string file;
        int width = 8;
        Painting shown;
        int tolerance = 2;
    };
    const Case cases[] = {
        {"a PNG of 16-bit grey, interlaced",
         pngOf(8, 8, 0, 16, true,
               [&](int x, int y) {
                   return bytes({greyAt(x, y), 0x7F});
               }),
         8, grey},
        {"a PNG of colours by number, one not drawn",
         pngOf(
             8, 8, 3, 8, false, [&](int x, int y) { return bytes({(x + y) % 3}); }, palette),
         8, thirds},
        {"a PNG of colour with no alpha and a word on its gamma",
         pngOf(
             8, 8, 2, 8, false,
             [&](int x, int y) {
                 return bytes({255 - greyAt(x, y), greyAt(x, y), 0});
             },
             pngChunk("gAMA", sample::bigEndian(45455))),
         8, [&](int x, int y) { return std::uint32_t(255 - greyAt(x, y)) << 16 | std::uint32_t(greyAt(x, y)) << 8; }},
        {"a PNG of grey and alpha, half clear",
         pngOf(8, 8, 4, 8, false,
               [&](int x, int y) {
                   return bytes({greyAt(x, y), x < 4 ? 0 : 255});
               }),
         8, [&](int x, int y) { return x < 4 ? BLACK : grey(x, y); }},
        {"a JPEG of colour",
         jpegOf(16, 8, 3, false,
                [&](int x, int) {
                    return x < 8 ? bytes({255, 0, 0}) : bytes({0, 0, 255});
                }),
         16, halves, 8},
        {"a progressive JPEG of colour",
         jpegOf(16, 8, 3, true,
                [&](int x, int) {
                    return x < 8 ? bytes({255, 0, 0}) : bytes({0, 0, 255});
                }),
         16, halves, 8},
        {"a JPEG of four inks, stored inverted",
         jpegOf(16, 8, 4, false,
                [&](int x, int) {
                    return x < 8 ? bytes({255, 0, 0, 255}) : bytes({0, 0, 255, 255});
                }),
         16, halves, 8},
        {"an interlaced GIF whose frame follows a stray byte",
         gifOf(
             8, 8, [](int x, int y) { return (x + 2 * y) % 4; }, "\x01"),
         8, quarters},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(showsEveryPixel(c.file, c.width, 8, c.shown, c.tolerance));
    }
}

TEST(PictureDecoding, AGifIsMeasuredByTheFrameThatItsDecoderFindsPastAStrayByte)
{
    // The decoder passes over a byte that begins no block and shows the frame after it, larger than the screen.
    const ImageHeader header = ImageHeader::read(asBytes(gifWith("\x01", 8, 8)));
    EXPECT_EQ(header.width, 8);
    EXPECT_EQ(header.height, 8);
}

TEST(PictureDecoding, AHeaderReadFromItsFileIsTheOneReadFromItsBytesWhereverItLies)
{
    // A JPEG's frame header and a GIF's frame far past the first window that the file is read by.
    const std::string application = "\xFF\xE1\xFF\xFF" + std::string(0xFFFF - 2, 'a');
    std::string comment = "\x21\xFE";
    for (int block = 0; block < 400; ++block)
        comment += "\xFF" + std::string(255, 'c');
    comment += std::string(1, '\0');
    const std::string jpeg = sample::jpeg(300, 200);
    const std::string files[] = {
        sample::png(30, 20),
        jpeg.substr(0, 2) + application + application + jpeg.substr(2),
        gifWith(comment, 300, 200),
        gifWith(comment + "\x01", 300, 200),
        jpeg.substr(0, 2) + application + application,
    };
    const auto path = std::filesystem::temp_directory_path() / "header-of-a-file";
    for (const std::string& file : files) {
        SCOPED_TRACE(file.size());
        std::FILE* const written = std::fopen(path.c_str(), "wb");
        ASSERT_TRUE(written);
        std::fwrite(file.data(), 1, file.size(), written);
        std::fclose(written);
        std::optional<ImageHeader> fromBytes;
        try {
            fromBytes = ImageHeader::read(asBytes(file));
        } catch (const std::runtime_error&) {
            EXPECT_THROW(ImageHeader::read(path), std::runtime_error);
            continue;
        }
        const ImageHeader fromFile = ImageHeader::read(path);
        EXPECT_EQ(fromFile.kind, fromBytes->kind);
        EXPECT_EQ(fromFile.width, fromBytes->width);
        EXPECT_EQ(fromFile.height, fromBytes->height);
    }
    std::filesystem::remove(path);
}

/// Each file is a few bytes, or a few hundred kilobytes, that a decoder left to itself would spend hundreds of
/// megabytes on, or a pass over the picture for each of a thousand scans. Each is refused before that is spent.
TEST(PictureDecoding, APictureTakesNoMoreMemoryThanItsMeasuredSize)
{
    // Texts that the picture does not show, each inflating to 7 MB, all kept by a decoder that reads them.
    const std::string text = pngChunk("zTXt", std::string("note\0\0", 6) + deflated(std::string(7 << 20, 'a')));
    std::string texts;
    for (int i = 0; i < 40; ++i)
        texts += text;
    std::string talkativePng = sample::png(1, 1);
    talkativePng.insert(talkativePng.find("IDAT") - 4, texts);

    struct Case {
        const char* what;
        std::string file;
        bool isShown = false;
    };
    const Case cases[] = {
        {"a GIF whose huge frame follows a stray byte", gifWith("\x01", 16000, 16000)},
        {"a progressive JPEG whose coefficients take more than its pixels", progressiveJpeg(4000, 4000, 3, 0)},
        {"a progressive JPEG of a thousand scans", progressiveJpeg(8, 8, 1, 1000)},
        {"a PNG of one pixel and 280 MB of texts", talkativePng, true},
        {"a progressive JPEG within its bounds", progressiveJpeg(1500, 1000, 3, 5), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HeapPeak peak;
        if (c.isShown) {
            const ImageFile image(toBytes(c.file), ImageFile::Decoding::Now);
            EXPECT_GT(image.width(), 0);
        } else {
            EXPECT_THROW(ImageFile(toBytes(c.file), ImageFile::Decoding::Now), std::runtime_error);
        }
        // The largest is the last one's: its pixels, 6 MB, and its coefficients, 9 MB.
        if (peak.isMeasured()) {
            EXPECT_LT(peak.megabytes(), 20U);
        }
    }
}

} // namespace
} // namespace tarrowind
