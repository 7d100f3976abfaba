#pragma once

#include "base/Object.h"
#include "base/Signal.h"

#include <string>

namespace tarrowind {

/// One download of the background-transfer bridge.
class BTDownloadTask final : public Object {
public:
    BTDownloadTask(std::string sessionID, std::string remoteURL, std::string localPath);

    /// The bytes loaded, and their total or 0 when it is unknown.
    Signal<double, double> progress;
    Signal<> completed;
    /// Also the answer to `cancel()`.
    Signal<std::string> failed;

    const std::string& sessionID() const { return _sessionID; }
    const std::string& remoteURL() const { return _remoteURL; }
    const std::string& localPath() const { return _localPath; }
    std::string taskID() const;

    /// Also starts a new task.
    void resume() const;
    void suspend() const;
    void cancel() const;

private:
    std::string _sessionID;
    std::string _remoteURL;
    std::string _localPath;
};

} // namespace tarrowind
