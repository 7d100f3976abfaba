/*
 * Does the work of a transfer service without a native one: downloads, saving files and unpacking
 * art packs. Requests enter by name through call, and their outcomes go out through sendStatus,
 * after the request has returned. A loader stays in _downloads from its creation until
 * endDownload. Unpacking runs on a worker, one archive at a time: unpack has the whole archive
 * weighed, then writes the entries one by one. Meanwhile the worker counts its progress in the
 * shared Unpacking, from which a timer reports the percentage, and through which disposal cancels
 * the work.
 */
#include "game/transfer/DefaultImplementation.h"

#include "base/Numbers.h"
#include "base/ZipArchive.h"
#include "game/transfer/ArtPack.h"
#include "game/transfer/BTProtocol.h"
#include "game/transfer/ExtendedURLLoader.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "platform/Timers.h"
#include "platform/Workers.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <unordered_set>

namespace tarrowind {

namespace {

// Throws std::bad_variant_access if the argument is not text: call checks the number of arguments,
// not their types.
const std::string& textOf(const TransferKit::Argument& argument)
{
    return std::get<std::string>(argument);
}

using Unpacking = DefaultImplementation::Unpacking;

void extractEntry(const ZipArchive& archive, const ZipArchive::Entry& entry, const std::filesystem::path& destination,
                  Unpacking& unpacking)
{
    // Weighing the archive has made sure that it lies within.
    const auto path = *safeJoin(destination, entry.name);
    if (entry.isFolder()) {
        std::filesystem::create_directories(path);
        return;
    }
    FileReplacement file(path);
    // The flag is looked at for each chunk and the bytes are counted by chunk, so within a large
    // file a cancel takes effect and the percentage moves. The throw leaves before the commit
    // below.
    archive.readInChunks(entry, [&](ByteView chunk) {
        if (unpacking.isCancelled)
            throw ZipError("cancelled");
        file.write(chunk);
        unpacking.written += chunk.size();
    });
    file.commit(FileReplacement::Durability::Cached);
}

/// What the art folders hold already, which a pack adds to.
struct ArtOnDisk {
    std::uint64_t bytes = 0;
    std::size_t files = 0;
};

// A folder that does not exist yet sets the error and counts as empty. An error on a single entry,
// as for the size of a directory, just skips that entry.
ArtOnDisk artOnDisk(const std::filesystem::path& destination)
{
    ArtOnDisk art;
    for (const std::string_view folder : ArtPack::FOLDERS) {
        std::error_code error;
        std::filesystem::recursive_directory_iterator entry(destination / folder, error);
        for (; !error && entry != end(entry); entry.increment(error)) {
            std::error_code notAFile;
            if (const auto size = entry->file_size(notAFile); !notAFile && entry->is_regular_file(notAFile)) {
                art.bytes += size;
                ++art.files;
            }
        }
    }
    return art;
}

/// Each pack unpacks over the art already there, which it replaces where it names a file again: the art that the
/// folders hold once it is unpacked, before its list of removed files is read, is bounded as one pack is. A pack
/// refused so clears the art, and the next start takes the whole pack anew.
void weighWithTheArtThere(std::span<const ZipArchive::Entry* const> wanted, const std::filesystem::path& destination,
                          std::uint64_t unpacked)
{
    using Service = DefaultImplementation;
    // With 10 files of 1000 bytes on disk, a pack of 3 files and 500 bytes that replaces one file
    // of 200 leaves 10 + 3 - 1 = 12 files and 1000 - 200 + 500 = 1300 bytes.
    ArtOnDisk after = artOnDisk(destination);
    std::unordered_set<std::string> replaced;
    for (const auto* entry : wanted) {
        if (entry->isFolder())
            continue;
        ++after.files;
        const auto path = safeJoin(destination, entry->name)->lexically_normal();
        std::error_code missing;
        const auto size = std::filesystem::file_size(path, missing);
        // The list of removed files lies outside the art folders and was not counted, so it must
        // not be subtracted. The set of normalised paths keeps a file that the pack names twice
        // from being subtracted twice.
        if (!missing && ArtPack::isArtFile(entry->name) && replaced.insert(path.string()).second) {
            // The smaller of the two keeps the unsigned sum from wrapping below zero if the file's
            // size exceeds what was counted.
            after.bytes -= std::min(size, after.bytes);
            --after.files;
        }
    }
    after.bytes += unpacked;
    if (after.bytes > Service::MAX_UNPACKED_SIZE)
        throw ZipError(
            fmt::format("with the art already there it would leave {} bytes of art, more than the {} allowed",
                        after.bytes, Service::MAX_UNPACKED_SIZE));
    if (after.files > ZipArchive::MAX_ENTRIES)
        throw ZipError(
            fmt::format("with the art already there it would leave {} files of art, more than the {} allowed",
                        after.files, ZipArchive::MAX_ENTRIES));
}

/// The entries of the pack, once the archive as a whole has been found within its bounds. It is weighed by what it
/// unpacks alone, so that entries left out lend it no room.
std::vector<const ZipArchive::Entry*> weigh(const ZipArchive& archive, const std::filesystem::path& destination,
                                            std::uint64_t freeSpace)
{
    using Service = DefaultImplementation;
    // The pointers lead into the archive's own entries, so the archive must outlive the result.
    std::vector<const ZipArchive::Entry*> wanted;
    std::uint64_t total = 0;
    std::uint64_t packed = 0;
    bool holdsArt = false;
    for (const auto& entry : archive.entries()) {
        // This comes before the test for art, so a single name that leads outside refuses the
        // whole archive, even if its entry would have been left out.
        if (!safeJoin(destination, entry.name))
            throw ZipError("the entry " + entry.name + " lies outside the destination");
        if (!ArtPack::holds(entry.name))
            continue;
        if (entry.name == ArtPack::REMOVED_FILES_LIST && entry.size > ArtPack::MAX_REMOVED_FILES_LIST_SIZE)
            throw ZipError(fmt::format("its list of removed files takes {} bytes, more than the {} allowed", entry.size,
                                       ArtPack::MAX_REMOVED_FILES_LIST_SIZE));
        wanted.push_back(&entry);
        // The list of removed files is enough by itself, so a pack may do nothing but remove;
        // folders alone are not enough.
        holdsArt = holdsArt || !entry.isFolder();
        // No sum of entries of allowed sizes can wrap around.
        total += std::min(entry.size, Service::MAX_UNPACKED_SIZE + 1);
        packed += std::min(entry.compressedSize, Service::MAX_UNPACKED_SIZE + 1);
    }
    if (!holdsArt)
        throw ZipError("it holds nothing of an art pack");
    // An entry above the limit was counted as the limit plus one, which is enough to fail here.
    // The message then gives the capped sum.
    if (total > Service::MAX_UNPACKED_SIZE)
        throw ZipError(
            fmt::format("it would unpack to {} bytes, more than the {} allowed", total, Service::MAX_UNPACKED_SIZE));
    // Multiplying avoids a division by zero: with 0 packed bytes anything that unpacks to 1 byte
    // or more is refused, while a pack of empty files passes.
    if (total > Service::MAX_INFLATION * packed)
        throw ZipError(fmt::format("it would unpack to {} bytes from {}, more than {} times as many", total, packed,
                                   Service::MAX_INFLATION));
    if (total > freeSpace)
        throw ZipError(fmt::format("it would unpack to {} bytes, and only {} are free", total, freeSpace));
    weighWithTheArtThere(wanted, destination, total);
    return wanted;
}

/// On a worker. The archive is weighed before anything is written, and each entry is refused as soon as it inflates
/// past its declared size, so an archive cannot fill the disk. Gives the number of entries left out.
std::size_t unpack(const std::string& zipPath, const std::filesystem::path& destination, std::uint64_t freeSpace,
                   Unpacking& unpacking)
{
    // The size is checked before the archive is opened, so one that is too large is not read at
    // all.
    if (const auto size = std::filesystem::file_size(zipPath); size > DefaultImplementation::MAX_ARCHIVE_SIZE)
        throw ZipError(
            fmt::format("it takes {} bytes, more than the {} allowed", size, DefaultImplementation::MAX_ARCHIVE_SIZE));
    const auto archive = ZipArchive::fromFile(zipPath);
    const auto wanted = weigh(archive, destination, freeSpace);
    std::uint64_t total = 0;
    for (const auto* entry : wanted)
        total += entry->size;
    // The total must be set before the entry count, since percent takes a nonzero count as the
    // sign that both are there. The other way round, a total still at 0 would pass for a pack
    // without bytes and show 50 percent at the start.
    unpacking.total = total;
    unpacking.entryCount = wanted.size();
    for (const auto* entry : wanted) {
        extractEntry(archive, *entry, destination, unpacking);
        ++unpacking.entriesDone;
    }
    return archive.entries().size() - wanted.size();
}

} // namespace

// Half of the percentage comes from bytes and half from entries, so folders and empty files count
// too: 750 of 1000 bytes and 1 of 4 entries give 50 * (0.75 + 0.25) = 50. There is no value until
// the archive has been weighed. A pack without bytes has its byte half full from the start.
std::optional<int> DefaultImplementation::Unpacking::percent() const
{
    const std::size_t count = entryCount;
    if (count == 0)
        return std::nullopt;
    const std::uint64_t bytes = total;
    const double byteShare = bytes == 0 ? 1 : static_cast<double>(written) / static_cast<double>(bytes);
    const double entryShare = static_cast<double>(entriesDone) / static_cast<double>(count);
    return toInt(50 * (byteShare + entryShare));
}

DefaultImplementation::~DefaultImplementation()
{
    onDispose();
}

// Sets the flag without waiting for the worker, which stops at its next chunk. It may run twice,
// once on disposal and once from the destructor, with the same effect.
void DefaultImplementation::onDispose()
{
    if (_unpacking)
        _unpacking->isCancelled = true;
}

TransferKit::Result DefaultImplementation::call(std::string_view function, const Arguments& arguments)
{
    struct Offer {
        std::string_view name;
        std::size_t argumentCount;
        Result (DefaultImplementation::*run)(const Arguments&);
    };
    static constexpr Offer OFFERS[] = {
        {BTNativeMethods::initializeSession, 1, &DefaultImplementation::initializeSession},
        {BTNativeMethods::createDownloadTask, 3, &DefaultImplementation::createDownloadTask},
        {BTNativeMethods::cancelDownloadTask, 1, &DefaultImplementation::cancelDownloadTask},
        {BTNativeMethods::saveFileTask, 2, &DefaultImplementation::saveFile},
        {BTNativeMethods::unZipTask, 2, &DefaultImplementation::extractZip},
    };

    // The count check lets the handlers index their arguments freely. A name outside the table,
    // such as the one for resuming, is announced through notImplemented and gives an empty result,
    // which adoptRunningTask takes as no task.
    const auto* offer = std::ranges::find(OFFERS, function, &Offer::name);
    if (offer == std::end(OFFERS))
        notImplemented.dispatch(std::string(function));
    else if (arguments.size() != offer->argumentCount)
        sendStatus(BTInternalMessages::ERROR, "Wrong number of parameters");
    else
        return (this->*offer->run)(arguments);
    return {};
}

TransferKit::Result DefaultImplementation::initializeSession(const Arguments& arguments)
{
    sendStatus(BTInternalMessages::DEBUG_LOG,
               "WARNING: Using default loader implementation. This should only happen on PC.");
    // No task ids follow the blank: there are no running downloads to take over from an earlier
    // run.
    sendStatus(BTInternalMessages::SESSION_INITIALIZED, textOf(arguments[0]) + " ");
    return {};
}

TransferKit::Result DefaultImplementation::createDownloadTask(const Arguments& arguments)
{
    const auto& url = textOf(arguments[1]);
    const auto taskID = makeTaskId(textOf(arguments[0]), url);

    // The callbacks hold their own copy of the id, since the arguments are gone by the time they
    // run.
    const auto loader = _downloads[taskID] = make<ExtendedURLLoader>(url, textOf(arguments[2]));
    loader->progress.add(*loader, [this, taskID](std::uint64_t loaded, std::uint64_t total) {
        sendStatus(BTInternalMessages::DOWNLOAD_TASK_PROGRESS,
                   fmt::format("{} {} {}", escapeTaskId(taskID), loaded, total));
    });
    loader->finished.add(*loader,
                         [this, taskID](const std::optional<std::string>& error) { endDownload(taskID, error); });
    return {};
}

// A cancelled download ends as a failed one, so the task's failed signal answers the request. An
// id that is not loading gives a general error instead, which reaches no task.
TransferKit::Result DefaultImplementation::cancelDownloadTask(const Arguments& arguments)
{
    const auto& taskID = textOf(arguments[0]);
    if (_downloads.contains(taskID))
        endDownload(taskID, "Error 1008 Download cancelled");
    else
        sendStatus(BTInternalMessages::ERROR, "Cannot cancel task " + taskID + ", its not loading");
    return {};
}

TransferKit::Result DefaultImplementation::saveFile(const Arguments& arguments)
{
    const auto& path = textOf(arguments[0]);
    // The result tells of success at once, while the reason for a failure follows as a status.
    // Filesystem errors derive from std::system_error and are caught here too.
    try {
        // Joining leaves a full path as it is.
        replaceFile(Platform::current().storage().storageDirectory() / path, std::get<ByteView>(arguments[1]));
        return true;
    } catch (const std::system_error& error) {
        sendStatus(BTInternalMessages::ERROR, fmt::format("Error storing file {} {}", path, error.what()));
        return false;
    }
}

TransferKit::Result DefaultImplementation::extractZip(const Arguments& arguments)
{
    const std::string zipPath = textOf(arguments[0]);
    const std::filesystem::path destination = textOf(arguments[1]);
    // A second archive is refused and the running one goes on undisturbed, as there is one set of
    // counters and one timer.
    if (_unpacking) {
        sendStatus(BTInternalMessages::UNZIP_ERROR, "Error unzipping file " + zipPath + " another is being unzipped");
        return {};
    }

    // The job holds the counters jointly with this object, so the worker can still use them after
    // the object is gone. The paths are copies for the same reason.
    const auto unpacking = _unpacking = std::make_shared<Unpacking>();
    const std::uint64_t freeSpace = Platform::current().storage().freeSpace();
    _progressTimer = setInterval(*this, PROGRESS_INTERVAL, &DefaultImplementation::reportUnzipProgress);
    Platform::current().workers().run(
        *this,
        [zipPath, destination, freeSpace, unpacking] { return unpack(zipPath, destination, freeSpace, *unpacking); },
        [this](std::size_t& leftOut) {
            if (leftOut > 0)
                sendStatus(BTInternalMessages::DEBUG_LOG,
                           fmt::format("Left out {} entries that are no part of an art pack", leftOut));
            endUnzipping(BTInternalMessages::UNZIP_COMPLETE, "");
        },
        [this, zipPath](const std::string& error) {
            endUnzipping(BTInternalMessages::UNZIP_ERROR, fmt::format("Error unzipping file {} {}", zipPath, error));
        });
    return {};
}

// Runs from the timer alone, which endUnzipping cancels before it clears _unpacking, so the
// pointer is not null here. Nothing is sent while the archive is still being weighed.
void DefaultImplementation::reportUnzipProgress()
{
    if (const auto percent = _unpacking->percent())
        sendStatus(BTInternalMessages::UNZIP_PROGRESS, std::to_string(*percent));
}

// Both outcomes pass through here. The state is cleared before the status goes out, so a listener
// to the outcome can start the next archive right away.
void DefaultImplementation::endUnzipping(std::string level, std::string code)
{
    _progressTimer.cancel();
    _unpacking = nullptr;
    sendStatus(std::move(level), std::move(code));
}

void DefaultImplementation::endDownload(const std::string& taskID, const std::optional<std::string>& error)
{
    if (error)
        sendStatus(BTInternalMessages::DOWNLOAD_TASK_ERROR, escapeTaskId(taskID) + " " + *error);
    else
        sendStatus(BTInternalMessages::DOWNLOAD_TASK_COMPLETED, escapeTaskId(taskID));
    _downloads.erase(taskID);
}

// The delay lets the caller finish first: BackgroundTransfer stores a new task after its call
// returns, and a status sent from within that call would find no task. Level and code are moved
// into the callback, which outlives this call.
void DefaultImplementation::sendStatus(std::string level, std::string code)
{
    setTimeout(*this, STATUS_DELAY,
               [this, level = std::move(level), code = std::move(code)] { status.dispatch(level, code); });
}

} // namespace tarrowind
