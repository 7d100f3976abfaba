/*
 * Deletes the files that a list in the storage directory names as obsolete, and then the list.
 * execute bounds the list's size and its number of lines before it hands any line to
 * deleteListedFile, which removes a file only if it lies in the storage directory and belongs to
 * the art. A list over either bound deletes nothing, yet is itself removed.
 */
#include "game/features/startup/art/DeleteRemovedFilesTask.h"

#include "base/Files.h"
#include "game/core/Debug.h"
#include "game/transfer/ArtPack.h"
#include "game/transfer/LocalStorage.h"
#include "game/utils/StringUtils.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

#include <fmt/format.h>

namespace tarrowind {

void DeleteRemovedFilesTask::execute()
{
    // Weighed before it is read, as a service that unpacks whatever an archive holds may have left a list of any size.
    std::error_code missing;
    const auto size = std::filesystem::file_size(
        Platform::current().storage().storageDirectory() / ArtPack::REMOVED_FILES_LIST, missing);
    // No list is the usual case and ends the task quietly.
    if (missing)
        return;
    const bool isTooLarge = size > ArtPack::MAX_REMOVED_FILES_LIST_SIZE;
    // A list that is too large is not read. Empty bytes stand in for it, so that the code still
    // reaches the log, which then reports 0 lines, and the deletion at the end.
    const auto list = isTooLarge ? std::optional<Bytes>(Bytes()) : LocalStorage::readFile(ArtPack::REMOVED_FILES_LIST);
    if (!list)
        return;
    std::vector<std::string> lines;
    // Empty lines, such as the one after a final line break, do not count towards the limit.
    for (auto& line : StringUtils::split(asText(*list), "\n")) {
        if (!line.empty())
            lines.push_back(std::move(line));
    }

    if (isTooLarge || lines.size() > ArtPack::MAX_REMOVED_FILES) {
        Debug::logError(fmt::format("The list of obsolete files takes {} bytes and {} lines, more than the {} and {} "
                                    "allowed: no file is deleted",
                                    size, lines.size(), ArtPack::MAX_REMOVED_FILES_LIST_SIZE,
                                    ArtPack::MAX_REMOVED_FILES));
    } else {
        Debug::log("Deleting obsolete files");
        std::size_t missingCount = 0;
        for (const auto& line : lines)
            deleteListedFile(line, missingCount);
        // Only the first few missing files are logged one by one; the rest are summed up here, so
        // a stale list cannot flood the log.
        if (missingCount > MISSING_FILES_REPORTED)
            Debug::logError(fmt::format("Update file referred to {} more non existent files",
                                        missingCount - MISSING_FILES_REPORTED));
    }
    // A refused list goes too, or each run would meet it again.
    LocalStorage::deleteFile(ArtPack::REMOVED_FILES_LIST);
}

void DeleteRemovedFilesTask::deleteListedFile(const std::string& line, std::size_t& missingCount)
{
    // Gives nothing for a line that leads out of the directory, as one with ".." can.
    const auto file = safeJoin(Platform::current().storage().storageDirectory(), line);
    if (!file) {
        Debug::logWarning("Update file referred to a file outside the storage directory: " + line);
        return;
    }
    // The list speaks for the art alone, never for what the player keeps beside it. A line that ends in a carriage
    // return is judged without it, and then names no file.
    if (!ArtPack::isArtFile(line.ends_with('\r') ? std::string_view(line).substr(0, line.size() - 1) : line)) {
        Debug::logWarning("Update file referred to a file that is no part of the art: " + line);
        return;
    }

    std::error_code error;
    // With an error code remove does not throw, so one failure does not stop the remaining lines.
    // A file that is absent is no error: it returns false, and the count below rises even past the
    // reporting limit.
    const bool existed = std::filesystem::remove(*file, error);
    if (error)
        Debug::logError("Cannot delete obsolete file " + line + " " + error.message());
    else if (!existed && ++missingCount <= MISSING_FILES_REPORTED)
        Debug::logError("Update file referred to non existent file! " + line +
                        " This should only happen if the user manually deletes the file");
}

} // namespace tarrowind
