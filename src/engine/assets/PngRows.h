#pragma once

#include "base/Bytes.h"
#include "engine/assets/ImageHeader.h"

#include <png.h>

#include <string>
#include <vector>

namespace tarrowind {

/// A PNG read as rows of 8-bit RGBA with straight alpha, whatever its own form, by a decoder held to the size that
/// the header gave before it takes any memory for the picture. Only the chunks that make the pixels are read: the
/// others, compressed texts above all, could make a small file take gigabytes. Each call into the decoder has a
/// frame of its own that holds no C++ object, as its errors end in a long jump back to that frame.
class PngRows {
public:
    /// Throws `std::runtime_error` for a file that does not read, or whose size is not the header's. The file's
    /// chunks must have passed `check` first, as the decoder does not check them again.
    PngRows(ByteView file, const ImageHeader& header);
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;
    ~PngRows();

    /// Throws `std::runtime_error` for a chunk that runs past the end of the file or fails its checksum: the decoder
    /// would drop such a chunk and show the rest, so a damaged file would pass unseen.
    static void check(ByteView file);
    /// True for a file whose rows are stored in passes over the whole picture rather than in order, one after
    /// another, so that it cannot be read a band of rows at a time.
    static bool isInterlaced(ByteView file);

    int width() const { return int(png_get_image_width(_png, _info)); }
    int height() const { return int(png_get_image_height(_png, _info)); }

    /// The next rows, of a file that is not interlaced.
    void readRows(std::uint8_t* pixels, int numRows);
    /// Every row, for any file.
    void readAll(std::uint8_t* pixels);

private:
    bool readInfo();
    bool readRows(png_bytepp rows, png_uint_32 numRows);
    void pointRows(std::uint8_t* pixels, int numRows);
    [[noreturn]] void fail() const;

    static void read(png_structp png, png_bytep data, std::size_t size);
    static void onError(png_structp png, png_const_charp message);
    static void onWarning(png_structp png, png_const_charp message);

    ByteView _file;
    std::size_t _at = 0;
    png_structp _png = nullptr;
    png_infop _info = nullptr;
    int _passes = 1;
    std::vector<png_bytep> _rows;
    std::string _error;
};

} // namespace tarrowind
