#pragma once

#include "base/Object.h"
#include "platform/Timers.h"
#include "platform/kits/TransferKit.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>

namespace tarrowind {

class ExtendedURLLoader;

/// The transfer service for devices without a native one. Its downloads end with the game and cannot be
/// suspended; saving blocks. Unzipping runs on a worker, which stops when the service goes.
class DefaultImplementation final : public Object, public TransferKit {
public:
    /// With the function's name, inside the call.
    Signal<std::string> notImplemented;

    ~DefaultImplementation() override;

    Result call(std::string_view function, const std::vector<Argument>& arguments) override;

    /// What an archive may unpack to, however much room there is; its entries are bounded as every archive's are. It
    /// bounds the art folders too once a pack is unpacked over them, with as many files as an archive may hold.
    /// The sample pack has 563 entries and unpacks to 48 MB from as much, as its pictures and sounds are stored as
    /// they are. While it unpacks, the archive and what it unpacks lie on the disk together, 96 MB; a pack within
    /// these bounds takes at most 138 MB (1.45 times as much), and the sample's art may grow by 40% within them.
    static constexpr std::uint64_t MAX_UNPACKED_SIZE = std::uint64_t{64} << 20;
    /// What it unpacks to against what its unpacked entries take in it (the sample's: 1.0). Entries that are left
    /// out count for nothing. The disk is bounded by the sizes alone; this bounds the time spent inflating.
    static constexpr std::uint64_t MAX_INFLATION = 4;
    /// The archive itself, while it is downloaded and before it is unpacked: what it may unpack to, stored, with
    /// room for the records of its entries (the sample's take 0.1 MB; every entry that an archive may hold, with
    /// a long name, about 2.5 MB).
    static constexpr std::uint64_t MAX_ARCHIVE_SIZE = MAX_UNPACKED_SIZE + (std::uint64_t{4} << 20);

    /// What an unpacking on a worker shares with the loop.
    struct Unpacking {
        std::atomic<std::uint64_t> written = 0;
        std::atomic<std::uint64_t> total = 0;
        std::atomic<std::size_t> entriesDone = 0;
        std::atomic<std::size_t> entryCount = 0;
        std::atomic<bool> isCancelled = false;

        /// Bytes and entries weigh half each, as an entry costs a file of its own however small; none until the
        /// archive has been weighed.
        std::optional<int> percent() const;
    };

protected:
    void onDispose() override;

private:
    using Arguments = std::vector<Argument>;

    static constexpr double STATUS_DELAY = 10;
    static constexpr double PROGRESS_INTERVAL = 100;

    Result initializeSession(const Arguments& arguments);
    Result createDownloadTask(const Arguments& arguments);
    Result cancelDownloadTask(const Arguments& arguments);
    Result saveFile(const Arguments& arguments);
    Result extractZip(const Arguments& arguments);

    void endDownload(const std::string& taskID, const std::optional<std::string>& error);
    void reportUnzipProgress();
    void endUnzipping(std::string level, std::string code);
    void sendStatus(std::string level, std::string code);

    std::map<std::string, std::shared_ptr<ExtendedURLLoader>> _downloads;
    std::shared_ptr<Unpacking> _unpacking;
    Timeout _progressTimer;
};

} // namespace tarrowind
