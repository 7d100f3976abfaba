#include "game/transfer/ExtendedURLLoader.h"

#include "platform/Platform.h"
#include "platform/net/HttpClient.h"

#include <limits>

namespace tarrowind {

namespace {

std::string describeWriteError(const std::system_error& error)
{
    return std::string("Unable to write the file to the disk ") + error.what();
}

} // namespace

ExtendedURLLoader::ExtendedURLLoader(const std::string& url, std::filesystem::path localPath)
    : _localPath(std::move(localPath))
{
    // A game that was killed while downloading has left its draft behind.
    removeAbandonedDrafts(_localPath.parent_path());

    // However big an art pack is, a download that takes long is only slow: silence fails it, or a crawl under the
    // client's floor.
    HttpRequest request{
        .url = url,
        .deadline = std::numeric_limits<double>::infinity(),
        .sizeLimit = MAX_DOWNLOAD_SIZE,
        .progress = {*this, [this](std::uint64_t loaded, std::uint64_t total) { progress.dispatch(loaded, total); }},
        .data =
            [this](ByteView bytes) {
                write(bytes);
                return true;
            },
    };
    _download = Platform::current().http().send(std::move(request), *this, [this](const HttpResponse& response) {
        finished.dispatch(response.ok() ? std::nullopt : std::optional(response.error));
    });
}

ExtendedURLLoader::~ExtendedURLLoader()
{
    _download.cancel();
}

FileReplacement& ExtendedURLLoader::file()
{
    return _file ? *_file : _file.emplace(_localPath);
}

void ExtendedURLLoader::write(ByteView bytes)
{
    try {
        // No bytes: the body is whole. Waiting here for the disk to take it keeps that wait off the game thread.
        if (bytes.empty())
            file().commit();
        else
            file().write(bytes);
    } catch (const std::system_error& error) {
        // It fails the request with this text.
        throw std::runtime_error(describeWriteError(error));
    }
}

} // namespace tarrowind
