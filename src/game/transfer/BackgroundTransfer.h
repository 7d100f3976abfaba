#pragma once

#include "base/Bytes.h"
#include "base/EventDispatcher.h"
#include "game/transfer/events/BTEvents.h"

#include <map>
#include <set>

namespace tarrowind {

class TransferKit;

/// The one way to the service that downloads, saves and unzips files: the phone's own, or else the portable
/// one. It turns the service's status messages into events.
class BackgroundTransfer final : public EventDispatcher {
public:
    static constexpr char EXTENSION_ID[] = "com.Quillfen.backgroundTransfer";

    /// Made on first use.
    static BackgroundTransfer& instance();

    BackgroundTransfer();

    /// Answered by `BTSessionInitializedEvent`. Throws for an id with a blank.
    void initializeSession(const std::string& sessionID);
    bool isSessionInitialized(const std::string& sessionID) const { return _sessions.contains(sessionID); }

    /// Gives the task that already loads that URL, if there is one, and null before the session is initialised.
    std::shared_ptr<BTDownloadTask> createDownloadTask(const std::string& sessionID, const std::string& remoteURL,
                                                       const std::string& localPath);
    /// True when the file holds the bytes.
    bool saveFile(const std::string& localPath, ByteView data);
    /// Answered by the unzip events.
    void unzipFile(const std::string& zipFilePath, const std::string& destPath);

private:
    friend class BTDownloadTask;

    std::shared_ptr<TransferKit> createService();
    void controlTask(std::string_view function, const BTDownloadTask& task);
    std::shared_ptr<BTDownloadTask> takeTask(const std::string& taskID);
    std::shared_ptr<BTDownloadTask> adoptRunningTask(const std::string& taskID);

    void onStatus(const std::string& level, const std::string& code);
    void onSessionInitialized(const std::string& code);
    void onDownloadProgress(const std::string& code);
    void onDownloadCompleted(const std::string& code);
    void onDownloadError(const std::string& code);

    /// Null when the native service could not be created.
    std::shared_ptr<TransferKit> _service;
    std::map<std::string, std::shared_ptr<BTDownloadTask>> _downloadTasks;
    std::set<std::string> _sessions;
};

} // namespace tarrowind
