// The art pack: its unpacking, a share of the sample pack with copies of its entries beside them, and a load of copies
// of the pictures that a screen loads.

#include "Growth.h"
#include "Meters.h"
#include "base/Files.h"
#include "base/ZipArchive.h"
#include "engine/assets/AssetManager.h"
#include "engine/render/PictureMemory.h"
#include "game/transfer/DefaultImplementation.h"

#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <vector>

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

/// A pack at a sixteenth of the bounds of its entries and its bytes, so that 16 times it is just within them: every
/// so many of the sample pack's entries, at an even pace through it so that it holds each kind of art as the sample
/// does, each that still fits. Then `factor` copies of each of its files, under new names beside it, copied as they
/// are stored.
std::size_t writeGrownPack(const std::filesystem::path& target, int factor)
{
    constexpr std::uint64_t MOST_ENTRIES = ZipArchive::MAX_ENTRIES / GROWTH;
    constexpr std::uint64_t MOST_BYTES = DefaultImplementation::MAX_UNPACKED_SIZE / GROWTH;
    int error = 0;
    zip_t* source = zip_open(samplePack().c_str(), ZIP_RDONLY, &error);
    zip_t* grown = zip_open(target.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!source || !grown)
        throw std::runtime_error("Cannot open the packs");
    const auto count = static_cast<std::uint64_t>(zip_get_num_entries(source, 0));
    std::vector<zip_stat_t> entries(count);
    std::uint64_t bytes = 0;
    for (zip_uint64_t entry = 0; entry < count; ++entry) {
        zip_stat_index(source, entry, 0, &entries[entry]);
        bytes += entries[entry].size;
    }
    const std::uint64_t pace =
        std::max((count + MOST_ENTRIES - 1) / MOST_ENTRIES, (bytes + MOST_BYTES - 1) / MOST_BYTES);
    std::vector<zip_stat_t> taken;
    std::uint64_t takenBytes = 0;
    for (zip_uint64_t entry = 0; entry < count && taken.size() < MOST_ENTRIES; entry += pace) {
        if (takenBytes + entries[entry].size <= MOST_BYTES) {
            takenBytes += entries[entry].size;
            taken.push_back(entries[entry]);
        }
    }

    std::size_t files = 0;
    for (int copy = 0; copy < factor; ++copy) {
        for (const auto& entry : taken) {
            const std::string name = entry.name;
            if (copy > 0 && (name.ends_with('/') || name.find('/') == std::string::npos))
                continue;
            zip_source_t* stored = zip_source_zip(grown, source, entry.index, 0, 0, -1);
            const auto added = stored ? zip_file_add(grown, copyOfFile(name, copy).c_str(), stored, 0) : -1;
            if (added < 0 || zip_set_file_compression(grown, zip_uint64_t(added), ZIP_CM_STORE, 0) < 0)
                throw std::runtime_error("Cannot copy " + name + ": " + zip_strerror(grown));
            files += name.ends_with('/') ? 0 : 1;
        }
    }
    if (zip_close(grown) != 0)
        throw std::runtime_error(std::string("Cannot write the grown pack: ") + zip_strerror(grown));
    zip_discard(source);
    return files;
}

/// A picture's width and height, read from its header.
std::uint64_t pixelsOf(const std::filesystem::path& picture)
{
    std::ifstream file(picture, std::ios::binary);
    std::array<unsigned char, 24> header{};
    file.read(reinterpret_cast<char*>(header.data()), header.size());
    const auto word = [&](std::size_t at) {
        return std::uint64_t(header[at]) << 24 | std::uint64_t(header[at + 1]) << 16 |
               std::uint64_t(header[at + 2]) << 8 | header[at + 3];
    };
    return word(16) * word(20);
}

/// The heads of the heroes, one picture each, as the screens that list heroes load them: as many, in their order, as
/// fit sixteen times in the pixels of one load and in the budget of all pictures.
std::vector<std::filesystem::path> honestHeads()
{
    std::vector<std::filesystem::path> heads;
    for (const auto& item : std::filesystem::directory_iterator(executableDirectory() / "pack/SD/characterHeadImages"))
        heads.push_back(item.path());
    std::ranges::sort(heads);
    std::uint64_t pixels = 0;
    std::size_t taken = 0;
    for (; taken < heads.size(); ++taken) {
        const std::uint64_t more = pixels + pixelsOf(heads[taken]);
        if (GROWTH * more > AssetManager::MAX_PIXELS_TOGETHER ||
            GROWTH * PictureMemory::bytesOf(more, true) > PictureMemory::BUDGET)
            break;
        pixels = more;
    }
    heads.resize(taken);
    return heads;
}

} // namespace

void unpackingGrowth(benchmark::State& state)
{
    reportGrowth(state, GROWTH, [](int factor) {
        const Scratch scratch;
        const std::size_t files = writeGrownPack(scratch.folder() / "grown.zip", factor);
        const auto figures = figuresOfAChild([&] {
            const Cost cost = unpack(scratch.folder() / "grown.zip");
            expectArrived("files unpacked", cost.held, files);
            return std::vector{cost.longestHoldMs, cost.peakMB};
        });
        return Growth{.holdMs = figures.at(0), .memoryMB = figures.at(1)};
    });
}

void loadingGrowth(benchmark::State& state)
{
    reportGrowth(state, GROWTH, [](int factor) {
        const Scratch scratch;
        const auto folder = scratch.folder() / "heads";
        std::filesystem::create_directories(folder);
        const auto heads = honestHeads();
        for (int copy = 0; copy < factor; ++copy) {
            for (const auto& head : heads)
                std::filesystem::copy_file(head, folder / copyOfFile(head.filename().string(), copy));
        }
        const auto figures = figuresOfAChild([&] {
            const Cost cost = loadPictures({folder});
            expectArrived("pictures", cost.held, heads.size() * std::size_t(factor));
            return std::vector{cost.longestHoldMs, cost.peakMB};
        });
        return Growth{.holdMs = figures.at(0), .memoryMB = figures.at(1)};
    });
}

} // namespace tarrowind
