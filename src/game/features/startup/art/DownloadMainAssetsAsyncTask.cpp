/*
 * Gets the art pack onto the device through the background transfer session, which can still hold
 * a download from an earlier run. Control goes from the session check to one of three ends:
 * following a running download, starting a new one, or checking the installed art when no update
 * URL is set. Both download paths meet in `follow()`, whose listeners live in `_following` and are
 * dropped together by `stopFollowing()`. The complete signal is sent only after a finished
 * download or a passed check; the failures end in a popup instead.
 */
#include "game/features/startup/art/DownloadMainAssetsAsyncTask.h"

#include "engine/ui/PopUpManager.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/core/EventTracker.h"
#include "game/events/LoadingEvents.h"
#include "game/features/startup/art/ArtArchive.h"
#include "game/features/startup/art/InstalledArt.h"
#include "game/model/ArtModel.h"
#include "game/model/content/Localization.h"
#include "game/transfer/BTDownloadTask.h"
#include "game/transfer/BackgroundTransfer.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/popups/ErrorPopup.h"
#include "game/ui/popups/RetryPopup.h"
#include "game/utils/DeviceHelper.h"
#include "game/utils/StringUtils.h"
#include "platform/Timers.h"

#include <fmt/format.h>

namespace tarrowind {

// On a retry the session may already be initialized, so no event is awaited then. Otherwise the
// listener is added before initializing, so that the event cannot be missed.
void DownloadMainAssetsAsyncTask::execute()
{
    auto& bridge = BackgroundTransfer::instance();
    if (bridge.isSessionInitialized(SESSION_ID)) {
        downloadOrCheck();
        return;
    }
    bridge.addEventListenerOnce(BTSessionInitializedEvent::INITIALIZED, *this,
                                &DownloadMainAssetsAsyncTask::onSessionInitialized);
    bridge.initializeSession(SESSION_ID);
}

void DownloadMainAssetsAsyncTask::onSessionInitialized(const BTSessionInitializedEvent& event)
{
    if (event.runningTasks.empty()) {
        downloadOrCheck();
        return;
    }
    if (event.runningTasks.size() > 1)
        Debug::logError("More than 1 download task is running!");

    const auto& running = event.runningTasks.front();
    // The URL is tested first because `downloadURL()` calls `value()`, which throws when there is
    // none. Without an update URL, a running download is resumed whatever it fetches.
    if (_artModel->artUpdateURL && running->remoteURL() != downloadURL()) {
        Debug::logWarning(
            fmt::format("Downloader was downloading from {} but the current download URL is {}, restarting",
                        running->remoteURL(), downloadURL()));
        running->cancel();
        startDownload();
    } else {
        Debug::log("Resuming download");
        follow(running);
    }
}

void DownloadMainAssetsAsyncTask::downloadOrCheck()
{
    if (_artModel->artUpdateURL)
        startDownload();
    else
        checkInstalledArt();
}

void DownloadMainAssetsAsyncTask::checkInstalledArt()
{
    const auto folder = ExtendedAssetManager::assetsFolder();
    if (InstalledArt::isComplete()) {
        Debug::log(fmt::format("{}: Art assets are in {}, no need to download.", getLabel(), folder.string()));
        dispatchCompleteSignal();
        return;
    }

    Debug::logError("No art update, but assets folder does not have enough files.");
    trackError("art_folder_corrupt");
    // This also clears the stored art version. No complete signal follows, so the startup goes no
    // further.
    InstalledArt::reportDamage(InstalledArt::Popup::Final);
}

std::string DownloadMainAssetsAsyncTask::downloadURL() const
{
    return _artModel->artUpdateURL.value() + DeviceHelper::assetZipFileName();
}

void DownloadMainAssetsAsyncTask::startDownload()
{
    const auto& location = _artModel->artUpdateURL.value();
    Debug::logWarning(getLabel() + ": downloading art assets from " + downloadURL());
    // Only a location ending in "/full/" replaces the whole folder. For any other, the installed
    // files stay, and the pack is later unpacked over them.
    if (location.ends_with("/full/")) {
        Debug::log("Full art update, deleting current assets folder");
        ExtendedAssetManager::deleteAssetDirectory();
    }
    // `remove` returns true only if it deleted something, so the warning is logged only when an
    // archive was there. An absent one is no error.
    if (std::error_code ignored; std::filesystem::remove(artArchivePath(), ignored))
        Debug::logWarning(getLabel() +
                          ": Assets .zip file exists on the disk but download not finished, redownloading.");

    showSizes("0", UNKNOWN_SIZE);
    EventTracker::logEvent(Constants::EVENT_DOWNLOADING_ASSETS_START,
                           {{"artVersion", ArtModel::getVersionFromURL(location)}});
    follow(BackgroundTransfer::instance().createDownloadTask(SESSION_ID, downloadURL(), artArchivePath()));
}

// Shared by new and resumed downloads. The time runs from here, so for a resumed download it
// leaves out what was spent before. The listeners are in place before `resume()`, so none of its
// events are lost.
void DownloadMainAssetsAsyncTask::follow(std::shared_ptr<BTDownloadTask> download)
{
    _startTime = monotonicTime();
    _download = std::move(download);
    _download->progress.add(_following, [this](double loaded, double total) { onProgress(loaded, total); });
    _download->completed.add(_following, [this] { onDownloaded(); });
    _download->failed.add(_following, [this](const std::string& text) { onError(text); });
    _download->resume();
}

// Drops the listeners and hands the download over, leaving `_download` null. A caller that still
// needs the download must use the returned pointer.
std::shared_ptr<BTDownloadTask> DownloadMainAssetsAsyncTask::stopFollowing()
{
    _following.reset();
    return std::exchange(_download, nullptr);
}

void DownloadMainAssetsAsyncTask::onProgress(double loaded, double total)
{
    // A download of unknown size is at least as large as what has come of it.
    const double size = std::max(loaded, total);
    // What is still to come plus the room for extracting. With 40 of 100 bytes loaded, 60 + 1.2 *
    // 100 = 180 bytes must be free; with an unknown total, the size counts as 40 and the need is
    // 48.
    const double required = (size - loaded) + EXTRACTION_SPACE * size;
    if (static_cast<double>(Platform::current().storage().freeSpace()) <= required) {
        onOutOfSpace(required);
        return;
    }

    // For an unknown total, `size` equals `loaded`, and the ratio would show a full bar at once,
    // or divide zero by zero at the start. Zero is sent instead.
    const bool isSizeKnown = total > 0;
    dispatch(ResourcesEvent(ResourcesEvent::RESOURCE_LOADING_PROGRESS, isSizeKnown ? loaded / size : 0));
    showSizes(StringUtils::bytesToString(loaded), isSizeKnown ? StringUtils::bytesToString(total) : UNKNOWN_SIZE);
}

void DownloadMainAssetsAsyncTask::onOutOfSpace(double requiredBytes)
{
    const auto megabytes = StringUtils::bytesToString(requiredBytes);
    Debug::logWarning("Not enough disk space to download and extract art assets! Needed " + megabytes + "MB");
    // The listeners go before the cancelling, so this task does not hear of the cancellation as an
    // error.
    stopFollowing()->cancel();
    std::error_code ignored;
    std::filesystem::remove(artArchivePath(), ignored);

    PopUpManager::instance().addPopUp(
        make<ErrorPopup>(Localization::getText("notEnoughDiskSpaceTitle"),
                         StringUtils::format(Localization::getText("notEnoughDiskSpaceDescription"), megabytes)));
    trackError("no_disk_space");
}

void DownloadMainAssetsAsyncTask::onDownloaded()
{
    EventTracker::logEvent(Constants::EVENT_DOWNLOADING_ASSETS_FINISHED,
                           {{"timeInMilliSecs", toInt(monotonicTime() - _startTime)}});
    stopFollowing();
    // The preference follows only once the pack has been extracted.
    ArtModel::artVersion() = ArtModel::getVersionFromURL(_artModel->artUpdateURL.value_or(""));
    dispatchCompleteSignal();
}

void DownloadMainAssetsAsyncTask::onError(const std::string& text)
{
    // A cancelled download brings up no retry popup and does not complete the task.
    if (text == "cancelled")
        return;
    Debug::logWarning("ERROR downloading assets. " + text + " 0");
    trackError("download_native_error");
    stopFollowing();
    // Retrying goes through `execute()` again, so the choice between resuming, starting and
    // checking is made afresh.
    showRetryPopup("Error downloading assets :(", "Please try again", {*this, [this] { execute(); }});
}

void DownloadMainAssetsAsyncTask::showSizes(const std::string& loaded, const std::string& total)
{
    dispatch(
        SetPreloaderTextEvent(StringUtils::format(Localization::getText("preloaderDownloadingText"), loaded, total)));
}

void DownloadMainAssetsAsyncTask::trackError(const char* message)
{
    EventTracker::logEvent(Constants::EVENT_DOWNLOADING_ASSETS_ERROR, {{"message", std::string(message)}});
}

} // namespace tarrowind
