#pragma once

#include "base/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarrowind {

struct ZipError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads stored and deflated entries, each checked against its declared size and checksum. Every
/// failure is a `ZipError`. An archive may be used on any thread, but on one at a time.
class ZipArchive {
public:
    struct Entry {
        /// As the archive gives it: join it to a folder only through `safeJoin`.
        std::string name;
        std::uint64_t size = 0;
        /// What it takes in the archive.
        std::uint64_t compressedSize = 0;
        std::size_t index = 0;

        bool isFolder() const { return name.ends_with('/'); }
    };

    /// What one entry read into memory may take: the largest of the sample art's (an atlas) takes 0.5 MB. Held
    /// while it is decoded, one at this bound adds less than a fifth to the game's peak.
    static constexpr std::uint64_t MAX_SIZE_IN_MEMORY = 8 << 20;
    /// What an entry read into memory may inflate to against what it takes in the archive, however small the archive
    /// is: the sample art's animation libraries and particle projects inflate their descriptions at most 18.5 times,
    /// and their pictures not at all.
    static constexpr std::uint64_t MAX_INFLATION_IN_MEMORY = 32;
    /// An entry no larger than this is read whatever its inflation, as a short text may well shrink to a few bytes.
    static constexpr std::uint64_t SMALL_ENTRY_SIZE = 16 << 10;
    /// More entries are refused before the library has read what each is: seven times the 563 of the sample art pack,
    /// and far more than any archive in it holds. The library may read the directory of every end record that it
    /// finds near the archive's end, and takes the count of the large archives' record where one is named, so every
    /// such record is weighed, and the counts that they claim together are held to this.
    static constexpr std::size_t MAX_ENTRIES = 4096;

    static ZipArchive fromBytes(Bytes bytes);
    static ZipArchive fromFile(const std::filesystem::path& path);

    ZipArchive(ZipArchive&&) noexcept;
    ZipArchive& operator=(ZipArchive&&) noexcept;
    ~ZipArchive();

    /// In the order of the central directory.
    const std::vector<Entry>& entries() const { return _entries; }
    /// The sum of the entries' declared sizes, what extracting them all would write at most. A reader
    /// refuses an entry that inflates past its declared size.
    std::uint64_t declaredSize() const;
    /// The first entry of exactly this name, or null.
    const Entry* find(std::string_view name) const;

    /// Refuses an entry larger than `MAX_SIZE_IN_MEMORY`, or one larger than `SMALL_ENTRY_SIZE` that would inflate
    /// more than `MAX_INFLATION_IN_MEMORY` times.
    Bytes read(const Entry& entry) const;
    /// For entries of any size. The content is known to be sound only once this has returned.
    void readInChunks(const Entry& entry, const std::function<void(ByteView)>& consume) const;

private:
    struct Handle;

    explicit ZipArchive(std::unique_ptr<Handle> handle);

    std::unique_ptr<Handle> _handle;
    std::vector<Entry> _entries;
};

} // namespace tarrowind
