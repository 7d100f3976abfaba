#pragma once

#include "game/tasks/AsyncTask.h"

namespace tarrowind {

class ArtModel;
class BTDownloadTask;
struct BTSessionInitializedEvent;

/// Fetches the art pack that the sync announced or, when there is none, checks the installed art. Without
/// usable art or room for it, the task stays behind a popup and never completes.
class DownloadMainAssetsAsyncTask final : public AsyncTask {
public:
    static constexpr char SESSION_ID[] = "session_ID";

    void execute() override;

private:
    /// The room that extracting takes, as a multiple of the archive's size.
    static constexpr double EXTRACTION_SPACE = 1.2;
    static constexpr char UNKNOWN_SIZE[] = "??";

    void onSessionInitialized(const BTSessionInitializedEvent& event);
    void downloadOrCheck();
    void checkInstalledArt();
    std::string downloadURL() const;
    void startDownload();
    void follow(std::shared_ptr<BTDownloadTask> download);
    std::shared_ptr<BTDownloadTask> stopFollowing();

    void onProgress(double loaded, double total);
    void onOutOfSpace(double requiredBytes);
    void onDownloaded();
    void onError(const std::string& text);

    void showSizes(const std::string& loaded, const std::string& total);
    static void trackError(const char* message);

    Inject<ArtModel> _artModel{*this};
    std::shared_ptr<BTDownloadTask> _download;
    Scope _following{*this};
    double _startTime = 0;
};

} // namespace tarrowind
