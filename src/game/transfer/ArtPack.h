#pragma once

#include "base/ZipArchive.h"

#include <cstddef>
#include <string_view>

namespace tarrowind {

/// What an art pack holds: a folder of art for each resolution and one of art for both, with files of the kinds that
/// the asset manager reads, and at its top the list of files to remove. Nothing reads anything else, so nothing else
/// is unpacked, and nothing else is ever removed at a pack's word: the player's own files lie beside the art.
struct ArtPack {
    static constexpr char REMOVED_FILES_LIST[] = "deletedFiles.txt";
    /// The art folders, within the storage directory.
    static constexpr std::string_view FOLDERS[] = {"SD/", "HD/", "common/"};
    /// A line for every entry that a pack may hold, and 64 bytes for each.
    static constexpr std::size_t MAX_REMOVED_FILES = ZipArchive::MAX_ENTRIES;
    static constexpr std::size_t MAX_REMOVED_FILES_LIST_SIZE = 64 * MAX_REMOVED_FILES;

    /// A name, relative to the storage directory, that leads into an art folder once its "." and ".." are resolved,
    /// and ends in a kind that the asset manager reads.
    static bool isArtFile(std::string_view name);
    /// An art file, a folder inside the art's, or the list.
    static bool holds(std::string_view name);
};

} // namespace tarrowind
