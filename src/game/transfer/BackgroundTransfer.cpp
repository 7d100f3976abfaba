/*
 * Chooses a transfer service, hands requests to it and turns its status texts into events or into
 * signals of the task concerned. A session must be initialised first: its status message puts the
 * id into _sessions, which createDownloadTask and controlTask check. Tasks are kept in
 * _downloadTasks under session and URL, so that a later status finds its task by the unescaped id.
 * Progress leaves the task there; completion or an error takes it out.
 */
#include "game/transfer/BackgroundTransfer.h"

#include "base/Numbers.h"
#include "game/core/Globals.h"
#include "game/transfer/BTDownloadTask.h"
#include "game/transfer/BTProtocol.h"
#include "game/transfer/DefaultImplementation.h"
#include "game/utils/DeviceHelper.h"
#include "game/utils/StringUtils.h"
#include "platform/Platform.h"
#include "platform/kits/PhoneKits.h"

#include <fmt/format.h>

#include <charconv>

namespace tarrowind {

namespace {

// Cuts from the end: "a 10 200" gives 200 and leaves "a 10". Without a blank the whole text is
// taken and code is left empty.
std::string takeLastField(std::string& code)
{
    const auto blank = code.rfind(' ');
    if (blank == std::string::npos)
        return std::exchange(code, {});
    auto field = code.substr(blank + 1);
    code.resize(blank);
    return field;
}

// Text after the digits is ignored. Without digits at the front the result is 0, because
// from_chars then leaves the number untouched.
int leadingNumber(const std::string& code)
{
    int number = 0;
    std::from_chars(code.data(), code.data() + code.size(), number);
    return number;
}

} // namespace

BackgroundTransfer& BackgroundTransfer::instance()
{
    auto& bridge = global<std::shared_ptr<BackgroundTransfer>>();
    if (!bridge)
        bridge = make<BackgroundTransfer>();
    return *bridge;
}

BackgroundTransfer::BackgroundTransfer() : _service(createService())
{
    if (_service)
        _service->status.add(*this, &BackgroundTransfer::onStatus);
}

// A phone whose native service throws gets null and not the portable service, and the requests
// then fail with an error event or false. The portable one serves other platforms, and phones that
// offer no native kit.
std::shared_ptr<TransferKit> BackgroundTransfer::createService()
{
    const auto& createNative = Platform::current().kits().createTransfer;
    if (createNative && (DeviceHelper::isIOS() || DeviceHelper::isAndroid())) {
        try {
            return createNative(EXTENSION_ID);
        } catch (const std::exception&) {
            return nullptr;
        }
    }

    const auto portable = make<DefaultImplementation>();
    portable->notImplemented.add(*this, [this](const std::string& function) {
        dispatchEvent(BTDebugEvent(function + " not implemented in this platform"));
    });
    return portable;
}

void BackgroundTransfer::initializeSession(const std::string& sessionID)
{
    // The id comes back unescaped as the first of the fields that onSessionInitialized splits at
    // blanks, so a blank within it would cut it in two.
    if (sessionID.find(' ') != std::string::npos)
        throw std::invalid_argument("Session ID cannot contain spaces");

    if (!_service)
        dispatchEvent(BTErrorEvent("Native context creation failed"));
    else if (isSessionInitialized(sessionID))
        dispatchEvent(BTErrorEvent("Session already initialized"));
    else
        _service->call(BTNativeMethods::initializeSession, {sessionID});
}

std::shared_ptr<BTDownloadTask> BackgroundTransfer::createDownloadTask(const std::string& sessionID,
                                                                       const std::string& remoteURL,
                                                                       const std::string& localPath)
{
    // The id leaves out the local path: asking again for the same URL in the same session gives
    // the first task, with the path it was made with.
    const auto taskID = makeTaskId(sessionID, remoteURL);
    if (_downloadTasks.contains(taskID)) {
        auto known = _downloadTasks.at(taskID);
        dispatchEvent(BTDebugEvent("Download task with ID " + taskID + " already exists"));
        return known;
    }
    if (!isSessionInitialized(sessionID)) {
        dispatchEvent(BTErrorEvent("Failed to create download task, is the " + sessionID + " session initialized?"));
        return nullptr;
    }

    // An initialised session implies a service, since ids get into _sessions only through the
    // service's status messages. That is why no null check is needed here or in controlTask.
    _service->call(BTNativeMethods::createDownloadTask, {sessionID, remoteURL, localPath});
    return _downloadTasks[taskID] = make<BTDownloadTask>(sessionID, remoteURL, localPath);
}

bool BackgroundTransfer::saveFile(const std::string& localPath, ByteView data)
{
    if (localPath.empty()) {
        dispatchEvent(BTErrorEvent("saveFile(): local_path or fileData is null"));
        return false;
    }
    // The answer must be the boolean true: a result of another type, or no service at all, counts
    // as not saved.
    return _service && _service->call(BTNativeMethods::saveFileTask, {localPath, data}) == TransferKit::Result(true);
}

void BackgroundTransfer::unzipFile(const std::string& zipFilePath, const std::string& destPath)
{
    // Each refusal is sent as an unzip error, the same kind of event that a failed unzip gives, so
    // whoever waits for the outcome needs no second listener.
    if (zipFilePath.empty() || destPath.empty())
        dispatchEvent(BTUnzipErrorEvent("unzipFile(): zipFilePath or destPath is null"));
    else if (!std::filesystem::exists(zipFilePath))
        dispatchEvent(BTUnzipErrorEvent("Zip file does not exist " + zipFilePath));
    else if (!_service)
        dispatchEvent(BTUnzipErrorEvent("Native context creation failed"));
    else
        _service->call(BTNativeMethods::unZipTask, {zipFilePath, destPath});
}

void BackgroundTransfer::controlTask(std::string_view function, const BTDownloadTask& task)
{
    if (isSessionInitialized(task.sessionID()))
        _service->call(function, {task.taskID()});
}

// The task leaves the map before its last signal is sent, so a listener that asks for the same
// download again gets a new task and not the finished one.
std::shared_ptr<BTDownloadTask> BackgroundTransfer::takeTask(const std::string& taskID)
{
    const auto entry = _downloadTasks.extract(taskID);
    return entry ? entry.mapped() : nullptr;
}

// Asks the service for the task's session, URL and local path, in that order. A task already in
// the map stays there with its listeners and gives null here, so the session's event lists just
// the tasks that are new to the bridge.
std::shared_ptr<BTDownloadTask> BackgroundTransfer::adoptRunningTask(const std::string& taskID)
{
    const auto result = _service->call(BTNativeMethods::getDownloadTaskPropertiesArray, {taskID});
    const auto* properties = std::get_if<std::vector<std::string>>(&result);
    if (!properties || properties->size() < 3)
        return nullptr;

    const auto task = make<BTDownloadTask>((*properties)[0], (*properties)[1], (*properties)[2]);
    const bool isNew = _downloadTasks.emplace(task->taskID(), task).second;
    return isNew ? task : nullptr;
}

void BackgroundTransfer::onStatus(const std::string& level, const std::string& code)
{
    using Level = BTInternalMessages;

    if (level == Level::SESSION_INITIALIZED)
        onSessionInitialized(code);
    else if (level == Level::DOWNLOAD_TASK_PROGRESS)
        onDownloadProgress(code);
    else if (level == Level::DOWNLOAD_TASK_COMPLETED)
        onDownloadCompleted(code);
    else if (level == Level::DOWNLOAD_TASK_ERROR)
        onDownloadError(code);
    else if (level == Level::UNZIP_PROGRESS)
        dispatchEvent(BTUnzipProgressEvent(leadingNumber(code)));
    else if (level == Level::UNZIP_COMPLETE)
        dispatchEvent(BTUnzipCompletedEvent());
    else if (level == Level::UNZIP_ERROR)
        dispatchEvent(BTUnzipErrorEvent(code));
    else if (level == Level::DEBUG_LOG)
        dispatchEvent(BTDebugEvent(code));
    else if (level == Level::ERROR)
        dispatchEvent(BTErrorEvent(code));
    else
        dispatchEvent(BTErrorEvent(fmt::format("Unknown event '{}' message:{}", level, code)));
}

void BackgroundTransfer::onSessionInitialized(const std::string& code)
{
    const auto fields = StringUtils::split(code, " ");
    BTSessionInitializedEvent event(fields.at(0));
    // Recorded before the event goes out, so that its listeners can create download tasks at once.
    _sessions.insert(event.sessionID);
    for (const auto& escapedID : std::span(fields).subspan(1)) {
        if (auto task = adoptRunningTask(unescapeTaskId(escapedID)))
            event.runningTasks.push_back(std::move(task));
    }
    dispatchEvent(event);
}

void BackgroundTransfer::onDownloadProgress(const std::string& code)
{
    // Read from the end: "s%3Au 512 2048" gives the total 2048, then 512 loaded, and what is left
    // is the escaped id of s:u.
    std::string rest = code;
    const double total = parseNumber(takeLastField(rest));
    const double loaded = parseNumber(takeLastField(rest));
    const auto taskID = unescapeTaskId(rest);

    if (const auto known = _downloadTasks.find(taskID); known != _downloadTasks.end())
        known->second->progress.dispatch(loaded, total);
    else
        dispatchEvent(BTErrorEvent("Received progress event from unknown task " + taskID));
}

void BackgroundTransfer::onDownloadCompleted(const std::string& code)
{
    if (const auto task = takeTask(unescapeTaskId(code)))
        task->completed.dispatch();
}

void BackgroundTransfer::onDownloadError(const std::string& code)
{
    // The first blank ends the id, as the message may hold blanks of its own: "s%3Au Error 1008
    // Download cancelled" gives the id s:u and the message from "Error" on. Without a blank the
    // message is empty.
    const auto blank = code.find(' ');
    const auto taskID = unescapeTaskId(code.substr(0, blank));
    const auto text = blank == std::string::npos ? "" : code.substr(blank + 1);

    if (const auto task = takeTask(taskID))
        task->failed.dispatch(text);
    else
        dispatchEvent(BTErrorEvent(fmt::format("Download task error taskId: {} message: {}", taskID, text)));
}

} // namespace tarrowind
