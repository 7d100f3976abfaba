#pragma once

#include <cstdint>
#include <filesystem>

namespace tarrowind {

struct Settings;

/// Where the game's files are. "base/Files.h" reads, replaces and names them.
class Storage {
public:
    /// Creates the folders; throws `std::runtime_error` when they cannot be written to.
    explicit Storage(const Settings& settings);
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;
    ~Storage();

    /// Holds the storage directory and, beside it, what an art pack must not reach.
    const std::filesystem::path& dataDirectory() const { return _dataDirectory; }
    /// The game's own writable folder: preferences, cached content, art packs.
    std::filesystem::path storageDirectory() const { return _dataDirectory / "storage"; }
    /// The read-only files that come with the program.
    const std::filesystem::path& installDirectory() const { return _installDirectory; }

    /// Bytes left for the storage directory.
    std::uint64_t freeSpace() const;
    /// The same to the nearest kilobyte, for reports.
    std::uint64_t freeKilobytes() const { return (freeSpace() + 512) / 1024; }
    /// Lets a test play a full device.
    void limitFreeSpace(std::uint64_t bytes) { _freeSpaceLimit = bytes; }

private:
    bool _isTemporary;
    std::filesystem::path _dataDirectory;
    std::filesystem::path _installDirectory;
    std::uint64_t _freeSpaceLimit = UINT64_MAX;
};

} // namespace tarrowind
