/*
 * Unpacks the art archive if one is on the disk, and otherwise completes at once, as after a start
 * that needed no download. The unzip service reports through three listeners held in
 * `_extracting`, and success and failure both end in `finish()`. The art version set by the
 * download is stored only after the unpacked art has passed its check, while a failure stores an
 * empty version and removes both art folders.
 */
#include "game/features/startup/art/ExtractMainAssetsAsyncTask.h"

#include "engine/ui/PopUpManager.h"
#include "game/core/Debug.h"
#include "game/events/LoadingEvents.h"
#include "game/features/startup/art/ArtArchive.h"
#include "game/features/startup/art/InstalledArt.h"
#include "game/model/ArtModel.h"
#include "game/model/content/Localization.h"
#include "game/transfer/BackgroundTransfer.h"
#include "game/transfer/LocalStorage.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/popups/ErrorPopup.h"
#include "game/utils/DeviceHelper.h"
#include "game/utils/StringUtils.h"
#include "platform/Timers.h"
#include "platform/kits/PhoneKits.h"

#include <fmt/format.h>

#include <algorithm>

namespace tarrowind {

namespace {

/// True also when there was none.
bool deleteArtArchive()
{
    // Removing a file that does not exist sets no error, so only a real failure to delete gives
    // false.
    std::error_code error;
    std::filesystem::remove(artArchivePath(), error);
    return !error;
}

std::array<std::filesystem::path, 2> artFolders()
{
    return {ExtendedAssetManager::assetsFolder(), ExtendedAssetManager::commonFolder()};
}

} // namespace

void ExtractMainAssetsAsyncTask::execute()
{
    // The text is sent before the delay starts, so the preloader has time to show 0 before
    // `extract()` runs.
    showProgress(0);
    setTimeout(*this, START_DELAY, &ExtractMainAssetsAsyncTask::extract);
}

void ExtractMainAssetsAsyncTask::extract()
{
    if (!std::filesystem::exists(artArchivePath())) {
        dispatchCompleteSignal();
        return;
    }

    Debug::log("Found assets.zip, extracting.");
    auto& bridge = BackgroundTransfer::instance();
    // The listeners are added before `unzipFile()`, since the service may report before that call
    // returns.
    bridge.addEventListener(BTUnzipCompletedEvent::TYPE, _extracting, [this] { onExtracted(); });
    bridge.addEventListener(BTUnzipProgressEvent::TYPE, _extracting,
                            [this](const BTUnzipProgressEvent& event) { showProgress(event.progress); });
    bridge.addEventListener(BTUnzipErrorEvent::TYPE, _extracting,
                            [this](const BTUnzipErrorEvent& event) { onError(event.message); });
    _startTime = monotonicTime();
    bridge.unzipFile(artArchivePath(), Platform::current().storage().storageDirectory());
}

void ExtractMainAssetsAsyncTask::showProgress(int progress)
{
    dispatch(SetPreloaderTextEvent(StringUtils::format(Localization::getText("preloaderProcessingAssets"), progress)));
}

void ExtractMainAssetsAsyncTask::onExtracted()
{
    Debug::log(fmt::format("Asset extract time: {}ms", toInt(monotonicTime() - _startTime)));
    // This must come before `isComplete()`, which would otherwise compare the new art with the
    // size of the old. A new pack that is smaller would then count as damaged. The size is
    // remembered anew once it has been forgotten.
    InstalledArt::forgetSize();
    // A service that unpacks whatever an archive holds may leave no art that the game reads.
    if (!InstalledArt::isComplete()) {
        onError("it left too little art to start with");
        return;
    }

    const auto folders = artFolders();
    const auto exists = [](const auto& folder) { return std::filesystem::exists(folder); };
    // Both folders must exist before either is excluded from backups; the call is made on iOS
    // alone.
    if (DeviceHelper::isIOS() && std::ranges::all_of(folders, exists))
        std::ranges::for_each(folders, Platform::current().kits().excludeFromBackups);

    // Stored last, so that a run broken off while extracting does not leave the new version
    // recorded for half-unpacked art.
    LocalStorage::storeMessage(LocalStorage::PREF_ART_VERSION, ArtModel::artVersion());
    finish();
}

void ExtractMainAssetsAsyncTask::onError(const std::string& message)
{
    Debug::logError(fmt::format("Failed to extract .zip file. free: {}KB {}",
                                Platform::current().storage().freeKilobytes(), message));
    LocalStorage::storeMessage(LocalStorage::PREF_ART_VERSION, "");
    PopUpManager::instance().addPopUp(
        make<ErrorPopup>("Failed to extract assets :(", "Please restart the application to try again"));

    std::error_code ignored;
    // Unpacking may have overwritten some files and not others, so the old art cannot be kept
    // either. Errors are ignored, as a folder may not exist.
    for (const auto& folder : artFolders())
        std::filesystem::remove_all(folder, ignored);
    finish();
}

void ExtractMainAssetsAsyncTask::finish()
{
    // Later unzip events no longer reach this task, so it cannot finish twice through them.
    _extracting.reset();
    if (!deleteArtArchive()) {
        Debug::logWarning("Cannot delete assets.zip. Retrying.");
        // The second attempt outlives this task.
        setTimeout(BackgroundTransfer::instance(), DELETE_RETRY_DELAY, [] {
            if (!deleteArtArchive())
                Debug::logError("Failed to delete assets.zip");
        });
    }
    dispatchCompleteSignal();
}

} // namespace tarrowind
