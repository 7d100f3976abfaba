/*
 * Passes a download's requests on to the bridge, which sends them to the service under the id made
 * from session and URL. The task records no state of the transfer: until its session is
 * initialised a request does nothing, and outcomes arrive through its signals.
 */
#include "game/transfer/BTDownloadTask.h"

#include "game/transfer/BTProtocol.h"
#include "game/transfer/BackgroundTransfer.h"

namespace tarrowind {

BTDownloadTask::BTDownloadTask(std::string sessionID, std::string remoteURL, std::string localPath)
    : _sessionID(std::move(sessionID)), _remoteURL(std::move(remoteURL)), _localPath(std::move(localPath))
{
}

std::string BTDownloadTask::taskID() const
{
    return makeTaskId(_sessionID, _remoteURL);
}

void BTDownloadTask::resume() const
{
    BackgroundTransfer::instance().controlTask(BTNativeMethods::resumeDownloadTask, *this);
}

void BTDownloadTask::suspend() const
{
    BackgroundTransfer::instance().controlTask(BTNativeMethods::suspendDownloadTask, *this);
}

void BTDownloadTask::cancel() const
{
    BackgroundTransfer::instance().controlTask(BTNativeMethods::cancelDownloadTask, *this);
}

} // namespace tarrowind
