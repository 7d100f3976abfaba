// The art pack: its unpacking, with copies of the sample pack's entries beside them, and a load of copies of the
// pictures that a screen loads.

#include "Growth.h"
#include "Meters.h"
#include "base/Files.h"
#include "base/ZipArchive.h"
#include "engine/assets/AssetManager.h"
#include "game/transfer/DefaultImplementation.h"

#include <unistd.h>
#include <zip.h>

#include <array>
#include <fstream>

namespace tarrowind {
namespace {

/// A scratch folder of this process beside the program, gone with it.
class Scratch {
public:
    Scratch() : _folder(executableDirectory() / "growth-scratch" / std::to_string(getpid()))
    {
        std::filesystem::create_directories(_folder);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    const std::filesystem::path& folder() const { return _folder; }

private:
    std::filesystem::path _folder;
};

/// The name of a copy of a file, before its extension.
std::string copyOfFile(const std::string& name, int copy)
{
    const auto slash = name.rfind('/');
    const auto dot = name.rfind('.');
    if (copy == 0 || dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return name;
    return copyName(name.substr(0, dot), copy) + name.substr(dot);
}

/// The sample pack with `factor` copies of each of its files, their bytes copied as they are compressed.
void writeGrownPack(const std::filesystem::path& target, int factor)
{
    int error = 0;
    zip_t* source = zip_open(samplePack().c_str(), ZIP_RDONLY, &error);
    zip_t* grown = zip_open(target.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!source || !grown)
        throw std::runtime_error("Cannot open the packs");
    const auto count = zip_get_num_entries(source, 0);
    for (int copy = 0; copy < factor; ++copy) {
        for (zip_int64_t entry = 0; entry < count; ++entry) {
            const std::string name = zip_get_name(source, zip_uint64_t(entry), 0);
            if (copy > 0 && (name.ends_with('/') || name.find('/') == std::string::npos))
                continue;
            zip_source_t* bytes = zip_source_zip(grown, source, zip_uint64_t(entry), 0, 0, -1);
            if (!bytes || zip_file_add(grown, copyOfFile(name, copy).c_str(), bytes, 0) < 0)
                throw std::runtime_error("Cannot copy " + name + ": " + zip_strerror(grown));
        }
    }
    if (zip_close(grown) != 0)
        throw std::runtime_error(std::string("Cannot write the grown pack: ") + zip_strerror(grown));
    zip_discard(source);
}

/// The largest multiple of the sample pack, up to the growth, that the bounds of its entries and bytes let in.
int packFactor()
{
    int error = 0;
    zip_t* pack = zip_open(samplePack().c_str(), ZIP_RDONLY, &error);
    if (!pack)
        throw std::runtime_error("Cannot open the sample pack");
    const auto count = static_cast<std::uint64_t>(zip_get_num_entries(pack, 0));
    std::uint64_t bytes = 0;
    for (zip_uint64_t entry = 0; entry < count; ++entry) {
        zip_stat_t stat;
        zip_stat_index(pack, entry, 0, &stat);
        bytes += stat.size;
    }
    zip_discard(pack);
    return static_cast<int>(std::min<std::uint64_t>(
        {GROWTH, ZipArchive::MAX_ENTRIES / count, DefaultImplementation::MAX_UNPACKED_SIZE / bytes}));
}

/// The pictures of a folder: a picture's width and height, read from its header.
std::uint64_t pixelsIn(const std::filesystem::path& folder)
{
    std::uint64_t pixels = 0;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(item.path(), std::ios::binary);
        std::array<unsigned char, 24> header{};
        file.read(reinterpret_cast<char*>(header.data()), header.size());
        const auto word = [&](std::size_t at) {
            return std::uint64_t(header[at]) << 24 | std::uint64_t(header[at + 1]) << 16 |
                   std::uint64_t(header[at + 2]) << 8 | header[at + 3];
        };
        pixels += word(16) * word(20);
    }
    return pixels;
}

/// The heads of the heroes, one picture each, as the screens that list heroes load them.
std::filesystem::path heads()
{
    return executableDirectory() / "pack/SD/characterHeadImages";
}

} // namespace

void unpackingGrowth(benchmark::State& state)
{
    reportGrowth(state, packFactor(), [](int factor) {
        const Scratch scratch;
        writeGrownPack(scratch.folder() / "grown.zip", factor);
        const auto figures = figuresOfAChild([&] {
            const Cost cost = unpack(scratch.folder() / "grown.zip");
            return std::vector{cost.longestHoldMs, cost.peakMB};
        });
        return Growth{.holdMs = figures.at(0), .memoryMB = figures.at(1)};
    });
}

void loadingGrowth(benchmark::State& state)
{
    const int factor =
        static_cast<int>(std::min<std::uint64_t>(GROWTH, AssetManager::MAX_PIXELS_TOGETHER / pixelsIn(heads())));
    reportGrowth(state, factor, [](int factor) {
        const Scratch scratch;
        const auto folder = scratch.folder() / "heads";
        std::filesystem::create_directories(folder);
        for (int copy = 0; copy < factor; ++copy) {
            for (const auto& item : std::filesystem::directory_iterator(heads()))
                std::filesystem::copy_file(item.path(), folder / copyOfFile(item.path().filename().string(), copy));
        }
        const auto figures = figuresOfAChild([&] {
            const Cost cost = loadPictures({folder});
            return std::vector{cost.longestHoldMs, cost.peakMB};
        });
        return Growth{.holdMs = figures.at(0), .memoryMB = figures.at(1)};
    });
}

} // namespace tarrowind
