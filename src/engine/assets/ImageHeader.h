#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <filesystem>

namespace tarrowind {

/// The kind and size of a picture, read from its first bytes before any decoder sees them, so that a file whose
/// pixels would not fit in memory is refused while it is still small.
struct ImageHeader {
    enum class Kind { Png, Jpeg, Gif };

    /// Larger pictures are refused, in every kind of file.
    static constexpr std::uint32_t MAX_SIDE = 16384;
    /// 128 MiB of pixels: eight times the largest art, and more than any phone's GPU takes in one texture.
    static constexpr std::uint64_t MAX_PIXELS = std::uint64_t(1) << 25;

    /// Throws `std::runtime_error` for bytes that are no PNG, JPEG or GIF, and for a picture that is empty or
    /// over the bounds. A GIF counts as large as its largest frame or its screen.
    static ImageHeader read(ByteView file);
    /// The same, reading of the file only the bytes around the fields, as far as the kind's header lies (a GIF's
    /// frames run to its end). Throws `std::system_error` for a file that cannot be read.
    static ImageHeader read(const std::filesystem::path& file);

    std::uint64_t pixels() const { return std::uint64_t(width) * std::uint64_t(height); }

    Kind kind = Kind::Png;
    int width = 0;
    int height = 0;
};

} // namespace tarrowind
