#pragma once

#include "base/Bytes.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace tarrowind {

/// The one way in which an outside name joins a path. Gives nothing for a name that is absolute or
/// that would leave `folder`.
std::optional<std::filesystem::path> safeJoin(const std::filesystem::path& folder, std::string_view name);

/// The whole file. Throws `std::system_error`.
Bytes readWholeFile(const std::filesystem::path& path);

/// At most the first `most` bytes of the file, so that a file larger than what its reader allows costs no more than
/// that to refuse. Throws `std::system_error`.
Bytes readFileStart(const std::filesystem::path& path, std::size_t most);

enum class FileAccess { Shared, OwnerOnly };

/// Creates or replaces the file and its missing folders. Whatever happens, a power cut included, the
/// file is afterwards the old one or the new one, whole. Throws `std::system_error`.
void replaceFile(const std::filesystem::path& path, ByteView bytes, FileAccess access = FileAccess::Shared);

/// Deletes the unfinished replacements that other runs of the program have left in the folder itself.
void removeAbandonedDrafts(const std::filesystem::path& folder);

/// The folder of the running program.
std::filesystem::path executableDirectory();

/// Takes a file's content in pieces, and puts it in place of the old file only on `commit()`.
/// Throws `std::system_error`.
class FileReplacement {
public:
    /// Waiting for the disk is too slow for thousands of files that can be fetched again.
    enum class Durability { Cached, OnDisk };

    explicit FileReplacement(std::filesystem::path path, FileAccess access = FileAccess::Shared);
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();

    void write(ByteView bytes);
    void commit(Durability durability = Durability::OnDisk);

private:
    std::filesystem::path _path;
    std::filesystem::path _draft;
    int _descriptor = -1;
};

} // namespace tarrowind
