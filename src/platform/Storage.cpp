/*
 * Settles where the game's files live as it is constructed: the data directory from the settings
 * or, when that is empty, a fresh temporary one that the destructor deletes again. The install
 * directory falls back to "assets" in the executable's directory.
 */
#include "platform/Storage.h"

#include "base/Files.h"
#include "platform/Settings.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace tarrowind {

namespace {

std::filesystem::path makeTemporaryDirectory()
{
    std::string path = std::filesystem::temp_directory_path() / "tarrowind-XXXXXX";
    if (!mkdtemp(path.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot create a temporary directory");
    return path;
}

} // namespace

// `_isTemporary` is declared first, and so set first, because the initializer of `_dataDirectory`
// reads it.
Storage::Storage(const Settings& settings)
    : _isTemporary(settings.dataDirectory.empty()),
      _dataDirectory(_isTemporary ? makeTemporaryDirectory() : settings.dataDirectory),
      _installDirectory(settings.installDirectory.empty() ? executableDirectory() / "assets"
                                                          : settings.installDirectory)
{
    try {
        // Never committed, so it leaves only the folders behind.
        const FileReplacement probe(storageDirectory() / "probe");
    } catch (const std::system_error& error) {
        throw std::runtime_error("Cannot write to the data directory " + _dataDirectory.string() + ": " +
                                 error.code().message());
    }
}

Storage::~Storage()
{
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (_isTemporary)
        std::filesystem::remove_all(_dataDirectory, ignored);
}

std::uint64_t Storage::freeSpace() const
{
    // A failed query counts as no space at all, and the figure it leaves in `available` is not
    // used.
    std::error_code error;
    const std::uint64_t available = std::filesystem::space(_dataDirectory, error).available;
    return error ? 0 : std::min(available, _freeSpaceLimit);
}

} // namespace tarrowind
