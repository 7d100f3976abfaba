#include "game/features/startup/art/DeleteRemovedFilesTask.h"

#include "base/Files.h"
#include "game/core/Debug.h"
#include "game/transfer/ArtPack.h"
#include "game/transfer/LocalStorage.h"
#include "game/utils/StringUtils.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

namespace tarrowind {

void DeleteRemovedFilesTask::execute()
{
    const auto list = LocalStorage::readFile(ArtPack::REMOVED_FILES_LIST);
    if (!list)
        return;

    Debug::log("Deleting obsolete files");
    for (const auto& line : StringUtils::split(asText(*list), "\n")) {
        if (!line.empty())
            deleteListedFile(line);
    }
    LocalStorage::deleteFile(ArtPack::REMOVED_FILES_LIST);
}

void DeleteRemovedFilesTask::deleteListedFile(const std::string& line)
{
    const auto file = safeJoin(Platform::current().storage().storageDirectory(), line);
    if (!file) {
        Debug::logWarning("Update file referred to a file outside the storage directory: " + line);
        return;
    }
    // The list speaks for the art alone, never for what the player keeps beside it.
    if (!ArtPack::isArtFile(line)) {
        Debug::logWarning("Update file referred to a file that is no part of the art: " + line);
        return;
    }

    std::error_code error;
    const bool existed = std::filesystem::remove(*file, error);
    if (error)
        Debug::logError("Cannot delete obsolete file " + line + " " + error.message());
    else if (!existed)
        Debug::logError("Update file referred to non existent file! " + line +
                        " This should only happen if the user manually deletes the file");
}

} // namespace tarrowind
