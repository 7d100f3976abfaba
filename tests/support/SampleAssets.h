#pragma once

#include "base/Bytes.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// Tiny asset files, made in memory.
namespace tarrowind::sample {

using Entries = std::vector<std::pair<std::string, std::string>>;

inline std::string littleEndian(std::size_t value, int size)
{
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

inline std::string bigEndian(std::size_t value)
{
    const std::string bytes = littleEndian(value, 4);
    return {bytes.rbegin(), bytes.rend()};
}

inline std::uint32_t crc32(std::string_view data)
{
    std::uint32_t crc = ~0U;
    for (const auto byte : asBytes(data)) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

/// An entry as an archive holds it.
struct PackedEntry {
    std::string name;
    /// As they lie in the archive, stored or deflated.
    std::string bytes;
    std::size_t size = 0;
    std::uint32_t crc = 0;
    bool isDeflated = false;
};

inline PackedEntry stored(std::string name, const std::string& content)
{
    return {.name = std::move(name), .bytes = content, .size = content.size(), .crc = crc32(content)};
}

/// Zeros, deflated: `literal` of them in a stored block, which inflates them one to one, and then, when there are
/// repeats, one more and 258 for each repeat, which inflate about 160 times.
inline PackedEntry deflatedZeros(std::string name, std::size_t literal, std::size_t repeats)
{
    std::string stream;
    std::uint32_t bits = 0;
    int bitCount = 0;
    const auto put = [&](std::uint32_t value, int count) {
        bits |= value << bitCount;
        for (bitCount += count; bitCount >= 8; bitCount -= 8, bits >>= 8)
            stream += static_cast<char>(bits);
    };
    // Huffman codes go most significant bit first.
    const auto code = [&](std::uint32_t value, int count) {
        for (int bit = count - 1; bit >= 0; --bit)
            put(value >> bit & 1, 1);
    };
    for (std::size_t left = literal; left > 0;) {
        const std::size_t length = std::min<std::size_t>(left, 65535);
        left -= length;
        put(0, 3);
        put(0, 8 - bitCount);
        stream += littleEndian(length, 2) + littleEndian(~length, 2) + std::string(length, '\0');
    }
    put(1, 1);
    put(1, 2);
    if (repeats > 0) {
        code(0x30, 8);
        for (std::size_t repeat = 0; repeat < repeats; ++repeat) {
            // The longest length, at a distance of one.
            code(0xC5, 8);
            code(0, 5);
        }
    }
    code(0, 7);
    if (bitCount > 0)
        put(0, 8 - bitCount);
    const std::size_t size = literal + (repeats > 0 ? 1 + 258 * repeats : 0);
    return {.name = std::move(name),
            .bytes = stream,
            .size = size,
            .crc = crc32(std::string(size, '\0')),
            .isDeflated = true};
}

/// Zeros, deflated to exactly the share `ratio` of what they inflate to, and to more than `atLeast` bytes.
inline PackedEntry inflatingExactly(std::string name, std::size_t ratio, std::size_t atLeast)
{
    for (std::size_t repeats = atLeast / 258 + 1;; ++repeats) {
        for (std::size_t literal = 0; literal < 65536; ++literal) {
            const std::size_t packed = (literal > 0 ? 5 + literal : 0) + (3 + 8 + 13 * repeats + 7 + 7) / 8;
            if (literal + 1 + 258 * repeats == ratio * packed)
                return deflatedZeros(std::move(name), literal, repeats);
        }
    }
}

/// An archive of these entries.
inline std::string archive(const std::vector<PackedEntry>& entries)
{
    const auto zeros = [](std::size_t count) { return std::string(count, '\0'); };
    std::string file;
    std::string directory;
    for (const auto& entry : entries) {
        const std::string facts = littleEndian(20, 2) + zeros(2) + littleEndian(entry.isDeflated ? 8 : 0, 2) +
                                  zeros(4) + littleEndian(entry.crc, 4) + littleEndian(entry.bytes.size(), 4) +
                                  littleEndian(entry.size, 4) + littleEndian(entry.name.size(), 2) + zeros(2);
        directory += "PK\1\2" + littleEndian(20, 2) + facts + zeros(10) + littleEndian(file.size(), 4) + entry.name;
        file += "PK\3\4" + facts + entry.name + entry.bytes;
    }
    const std::string count = littleEndian(entries.size(), 2);
    return file + directory + "PK\5\6" + zeros(4) + count + count + littleEndian(directory.size(), 4) +
           littleEndian(file.size(), 4) + zeros(2);
}

/// An archive of stored entries.
inline std::string zip(const Entries& entries)
{
    std::vector<PackedEntry> packed;
    for (const auto& [name, content] : entries)
        packed.push_back(stored(name, content));
    return archive(packed);
}

/// An image whose pixels `colorAt(x, y)` gives, each 0xRRGGBBAA.
template <class F>
inline std::string paintedPng(int width, int height, F colorAt)
{
    std::string rows;
    for (int i = 0; i < width * height; ++i)
        rows += (i % width == 0 ? std::string(1, '\0') : "") + bigEndian(colorAt(i % width, i / width));
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (const auto byte : asBytes(rows)) {
        low = (low + byte) % 65521;
        high = (high + low) % 65521;
    }
    const auto chunk = [](const std::string& type, const std::string& data) {
        return bigEndian(data.size()) + type + data + bigEndian(crc32(type + data));
    };
    constexpr std::size_t LARGEST_BLOCK = 65535;
    std::string stored = "\x78\1";
    for (std::size_t at = 0; at < rows.size(); at += LARGEST_BLOCK) {
        const std::size_t size = std::min(LARGEST_BLOCK, rows.size() - at);
        stored += (at + size == rows.size() ? '\1' : '\0') + littleEndian(size, 2) + littleEndian(~size, 2) +
                  rows.substr(at, size);
    }
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", bigEndian(width) + bigEndian(height) + littleEndian(0x0608, 5)) +
           chunk("IDAT", stored + bigEndian(high << 16 | low)) + chunk("IEND", "");
}

/// A small image of one colour, 0xRRGGBBAA.
inline std::string png(int width, int height, std::uint32_t color = 0xFFFFFFFF)
{
    return paintedPng(width, height, [color](int, int) { return color; });
}

/// A grey JPEG of one 8 x 8 block; a larger size gives a file that claims more than it holds.
inline std::string jpeg(int width = 8, int height = 8)
{
    const auto side = [](int value) { return std::string{char(value >> 8), char(value)}; };
    const std::string table = std::string(1, '\1') + std::string(15, '\0') + std::string(1, '\0');
    return std::string("\xFF\xD8\xFF\xDB\0\x43\0", 7) + std::string(64, '\1') + "\xFF\xC0" +
           std::string("\0\x0B\x08", 3) + side(height) + side(width) + std::string("\1\1\x11\0", 4) + "\xFF\xC4" +
           std::string("\0\x14\0", 3) + table + "\xFF\xC4" + std::string("\0\x14\x10", 3) + table + "\xFF\xDA" +
           std::string("\0\x08\1\1\0\0\x3F\0\x3F", 9) + "\xFF\xD9";
}

/// A GIF of one red pixel whose screen and frame claim these sizes.
inline std::string gif(int screenWidth = 1, int screenHeight = 1, int frameWidth = 1, int frameHeight = 1)
{
    const auto sides = [](int width, int height) { return littleEndian(width, 2) + littleEndian(height, 2); };
    return "GIF89a" + sides(screenWidth, screenHeight) + std::string("\x80\0\0\xFF\0\0\0\0\0,\0\0\0\0", 14) +
           sides(frameWidth, frameHeight) + std::string("\0\2\2D\1\0;", 7);
}

/// A square wave in a mono 8-bit WAV file at 8 kHz; with an amplitude of 0, silence.
inline std::string wav(unsigned milliseconds, int amplitude = 32)
{
    const auto word = [](unsigned value) { return littleEndian(value, 4); };
    const unsigned size = 8 * milliseconds;
    std::string file = "RIFF" + word(36 + size) + "WAVEfmt " + word(16) + word(0x10001) + word(8000) + word(8000) +
                       word(0x80001) + "data" + word(size);
    for (unsigned sample = 0; sample < size; ++sample)
        file += static_cast<char>(128 + (sample % 16 < 8 ? -amplitude : amplitude));
    return file;
}

/// The description of an atlas whose every name stands for the top left 10 x 10 pixels.
inline std::string atlasXml(const std::vector<std::string>& names)
{
    std::string text = "<TextureAtlas>";
    for (const auto& name : names)
        text += "<SubTexture name='" + name + "' width='10' height='10'/>";
    return text + "</TextureAtlas>";
}

/// An animation library at 10 frames a second, with one picture: "box", white and 10 points square.
inline std::string library(const std::string& moviesJson)
{
    return zip({{"library.json", R"({"frameRate": 10, "atlases": [{"name": "a"}], "movies": [)" + moviesJson + "]}"},
                {"a.png", png(10, 10)},
                {"a.xml", atlasXml({"box"})}});
}

/// A particle project of emitters by id, each with one white image that is 10 points square.
inline std::string particleProject(const Entries& emitters, Entries entries = {})
{
    std::vector<std::string> images;
    for (const auto& [id, description] : emitters) {
        entries.emplace_back("particleEmitter_" + id + ".xml", description);
        images.push_back("emitter_" + id + "_image_0");
    }
    entries.emplace_back("descriptor.json", R"({"version": "2.1.4"})");
    entries.emplace_back("atlas_0.png", png(10, 10));
    entries.emplace_back("atlas_0.xml", atlasXml(images));
    return zip(entries);
}

} // namespace tarrowind::sample
