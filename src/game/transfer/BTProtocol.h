#pragma once

#include <string>
#include <string_view>

/// What the bridge and a transfer service say to each other.
namespace tarrowind {

struct BTNativeMethods {
    static constexpr std::string_view initializeSession = "BGT_initializeSession";
    static constexpr std::string_view createDownloadTask = "BGT_createDownloadTask";
    static constexpr std::string_view getDownloadTaskPropertiesArray = "BGT_getDownloadTaskPropertiesArray";
    static constexpr std::string_view resumeDownloadTask = "BGT_resumeDownloadTask";
    static constexpr std::string_view suspendDownloadTask = "BGT_suspendDownloadTask";
    static constexpr std::string_view cancelDownloadTask = "BGT_cancelDownloadTask";
    static constexpr std::string_view saveFileTask = "BGT_saveFileTask";
    static constexpr std::string_view unZipTask = "BGT_extractZipTask";
};

/// The levels of the status messages.
struct BTInternalMessages {
    static constexpr char SESSION_INITIALIZED[] = "session initialized";
    static constexpr char DOWNLOAD_TASK_PROGRESS[] = "download task progress";
    static constexpr char DOWNLOAD_TASK_COMPLETED[] = "download task completed";
    static constexpr char DOWNLOAD_TASK_ERROR[] = "download task error";
    static constexpr char UNZIP_PROGRESS[] = "unzip progress";
    static constexpr char UNZIP_COMPLETE[] = "unzip complete";
    static constexpr char UNZIP_ERROR[] = "unzip error";
    static constexpr char DEBUG_LOG[] = "debug log";
    static constexpr char ERROR[] = "bt error";
};

std::string makeTaskId(const std::string& sessionID, const std::string& remoteURL);

/// Blanks separate a status code's fields, so its task ids are escaped as by ECMAScript's `escape`.
std::string escapeTaskId(std::string_view id);
std::string unescapeTaskId(std::string_view escaped);

} // namespace tarrowind
