#pragma once

#include "base/Files.h"
#include "base/Object.h"
#include "base/Signal.h"
#include "game/transfer/DefaultImplementation.h"
#include "platform/net/HttpClient.h"

#include <cstdint>

namespace tarrowind {

/// Streams a URL to the disk. The file appears only when it is whole; letting the loader go before then abandons it.
/// The body is written to the draft, and the draft put in place, on the HTTP client's thread, which alone touches it.
class ExtendedURLLoader final : public Object {
public:
    /// The largest body that it takes, as it streams: what an art pack may take. A body that announces its size is held
    /// to it.
    static constexpr std::uint64_t MAX_DOWNLOAD_SIZE = DefaultImplementation::MAX_ARCHIVE_SIZE;

    /// Starts at once.
    ExtendedURLLoader(const std::string& url, std::filesystem::path localPath);
    /// Waits for a piece that is being written, so that the draft goes with the loader.
    ~ExtendedURLLoader() override;

    Signal<std::uint64_t, std::uint64_t> progress;
    /// With the error, if there was one.
    Signal<std::optional<std::string>> finished;

private:
    FileReplacement& file();
    void write(ByteView bytes);

    std::filesystem::path _localPath;
    std::optional<FileReplacement> _file;
    HttpCall _download;
};

} // namespace tarrowind
