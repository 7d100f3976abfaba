#include "game/transfer/LocalStorage.h"

#include "base/Amf3.h"
#include "base/Files.h"
#include "base/Unicode.h"
#include "game/core/Debug.h"
#include "game/core/Globals.h"
#include "game/transfer/BackgroundTransfer.h"
#include "platform/Platform.h"
#include "platform/SecureStore.h"
#include "platform/Storage.h"
#include "platform/Workers.h"

#include <fmt/format.h>

#include <condition_variable>
#include <mutex>
#include <ranges>

namespace tarrowind {

namespace {

constexpr char PREFERENCES_FILE[] = "preferences.byteArray";

std::filesystem::path storageLocation(const std::string& path)
{
    const auto location = safeJoin(Platform::current().storage().storageDirectory(), path);
    if (!location)
        throw std::runtime_error("the path leaves the storage directory");
    return *location;
}

std::optional<std::uintmax_t> sizeOf(const std::string& path)
{
    try {
        std::error_code error;
        const auto size = std::filesystem::file_size(storageLocation(path), error);
        return error ? std::nullopt : std::optional(size);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

LocalStorage::Preferences readPreferences()
{
    constexpr std::size_t BYTES_SHOWN = 200;
    if (const auto size = sizeOf(PREFERENCES_FILE); size && *size > LocalStorage::MAX_PREFERENCES_BYTES) {
        Debug::logError(fmt::format("Unable to read preferences file: it takes {} bytes, more than {}", *size,
                                    LocalStorage::MAX_PREFERENCES_BYTES));
        return {};
    }
    const auto bytes = LocalStorage::readFile(PREFERENCES_FILE);
    if (!bytes) {
        Debug::logWarning(
            "Preferences file not found. This is normal on the first launch after a non-upgrade install.");
        return {};
    }
    try {
        return LocalStorage::decodePreferences(*bytes);
    } catch (const amf3::FormatError& error) {
        Debug::logError(fmt::format("Unable to decode preferences file. Its contents: {}\nsize: {} Error:{}",
                                    toValidUtf8(asText(*bytes).substr(0, BYTES_SHOWN)), bytes->size(), error.what()));
        return {};
    }
}

/// Writes the preferences file on a worker, so that a slow disk holds up no turn of the game. One write is under way
/// at a time, and a store made meanwhile leaves its bytes for the next, in place of any left before: the newest are
/// always written last. Whatever reads or replaces the file, and the game's end, first waits for the write under way
/// and writes what is left itself.
struct PreferencesWriter {
    struct Pending {
        std::filesystem::path location;
        Bytes bytes;
    };

    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Pending> waiting;
    /// Some thread writes bytes taken from `waiting`.
    bool isWriting = false;
    /// A job has been given to the workers and has not ended.
    bool hasJob = false;
    std::vector<std::string> failures;

    /// Writes what waits, and what comes while it writes, until nothing does.
    void writeWhatWaits()
    {
        std::unique_lock lock(mutex);
        while (waiting)
            writeTaken(lock);
        hasJob = false;
    }

    /// Once the write under way is done: writes what waits here, or lets it go when the file is replaced anyway.
    void settle(bool write)
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !isWriting; });
        if (!write)
            waiting.reset();
        else if (waiting)
            writeTaken(lock);
    }

    std::vector<std::string> takeFailures()
    {
        const std::scoped_lock lock(mutex);
        return std::exchange(failures, {});
    }

    /// Whether bytes wait or are being written.
    bool isBusy()
    {
        const std::scoped_lock lock(mutex);
        return waiting || isWriting;
    }

private:
    void writeTaken(std::unique_lock<std::mutex>& lock)
    {
        const Pending taken = std::move(*std::exchange(waiting, std::nullopt));
        isWriting = true;
        lock.unlock();
        std::optional<std::string> failure;
        try {
            replaceFile(taken.location, taken.bytes);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        lock.lock();
        isWriting = false;
        if (failure)
            failures.push_back(std::move(*failure));
        changed.notify_all();
    }
};

/// The preferences as the file held them when first asked for in this game, with the stores since, for the storage
/// directory that they were read from.
struct KeptPreferences : Owner {
    std::filesystem::path directory;
    std::optional<LocalStorage::Preferences> preferences;
    /// Shared with the worker that writes, which may end after this.
    std::shared_ptr<PreferencesWriter> writer = std::make_shared<PreferencesWriter>();

    KeptPreferences() = default;
    KeptPreferences(const KeptPreferences&) = delete;
    KeptPreferences& operator=(const KeptPreferences&) = delete;
    // What was stored last is on the disk when the game ends.
    ~KeptPreferences() { writer->settle(true); }
};

void reportWriteFailures();

LocalStorage::Preferences& keptPreferences()
{
    auto& kept = global<KeptPreferences>();
    const auto& directory = Platform::current().storage().storageDirectory();
    if (!kept.preferences || kept.directory != directory) {
        kept.preferences = readPreferences();
        kept.directory = directory;
    }
    return *kept.preferences;
}

/// Whatever writes or deletes the file directly is read again at the next lookup, and replaces what was stored.
void forgetKeptPreferences(const std::string& path)
{
    if (path != PREFERENCES_FILE)
        return;
    global<KeptPreferences>().writer->settle(false);
    reportWriteFailures();
    global<KeptPreferences>().preferences.reset();
}

/// What is read of the file holds all that was stored.
void settlePreferences(const std::string& path)
{
    if (path != PREFERENCES_FILE)
        return;
    global<KeptPreferences>().writer->settle(true);
    reportWriteFailures();
}

void reportWriteFailures()
{
    auto& kept = global<KeptPreferences>();
    const auto failures = kept.writer->takeFailures();
    for (const auto& failure : failures)
        LocalStorage::reportStoreFailure(PREFERENCES_FILE, failure);
    // What the file does not hold is not kept either, as if it were read anew, unless newer bytes are on their way.
    if (!failures.empty() && !kept.writer->isBusy())
        kept.preferences.reset();
}

void writePreferences(Bytes bytes)
{
    auto& kept = global<KeptPreferences>();
    PreferencesWriter& writer = *kept.writer;
    std::filesystem::path location;
    try {
        location = storageLocation(PREFERENCES_FILE);
    } catch (const std::runtime_error& error) {
        LocalStorage::reportStoreFailure(PREFERENCES_FILE, error.what());
        kept.preferences.reset();
        return;
    }
    {
        const std::scoped_lock lock(writer.mutex);
        writer.waiting = PreferencesWriter::Pending{std::move(location), std::move(bytes)};
        if (std::exchange(writer.hasJob, true))
            return;
    }
    Platform::current().workers().run(
        kept, [writer = kept.writer] { writer->writeWhatWaits(); }, [](std::monostate&) { reportWriteFailures(); });
}

bool saveFile(const std::string& path, ByteView bytes)
{
    try {
        if (!BackgroundTransfer::instance().saveFile(storageLocation(path), bytes))
            throw std::runtime_error("the file could not be saved");
        return true;
    } catch (const std::runtime_error& error) {
        LocalStorage::reportStoreFailure(path, error.what());
        return false;
    }
}

} // namespace

void LocalStorage::storeMessage(const std::string& key, const std::optional<std::string>& value)
{
    storeMessages({{key, value}});
}

void LocalStorage::storeMessages(const Changes& changes)
{
    if (changes.empty())
        return;
    // Changed in place, and put back if refused: the preferences may take a megabyte.
    auto& preferences = keptPreferences();
    Changes before;
    before.reserve(changes.size());
    for (const auto& [key, value] : changes) {
        const auto found = preferences.find(key);
        // Each is replaced or erased right after, so its value may be moved out.
        before.emplace_back(key, found == preferences.end() ? std::nullopt : std::optional(std::move(found->second)));
        if (value)
            preferences[key] = *value;
        else
            preferences.erase(key);
    }
    auto bytes = encodePreferences(preferences);
    if (bytes.size() > MAX_PREFERENCES_BYTES) {
        for (auto& [key, value] : std::views::reverse(before)) {
            if (value)
                preferences[key] = std::move(*value);
            else
                preferences.erase(key);
        }
        Debug::logError(fmt::format("Unable to store preference {}: the preferences would take {} bytes, more than {}",
                                    changes.front().first, bytes.size(), MAX_PREFERENCES_BYTES));
        return;
    }
    writePreferences(std::move(bytes));
}

std::vector<std::pair<std::string, std::string>> LocalStorage::retrieveMessagesStartingWith(std::string_view prefix)
{
    std::vector<std::pair<std::string, std::string>> found;
    const auto& preferences = keptPreferences();
    for (auto each = preferences.lower_bound(prefix); each != preferences.end() && each->first.starts_with(prefix);
         ++each)
        found.emplace_back(each->first, each->second);
    return found;
}

std::optional<std::string> LocalStorage::retrieveMessage(std::string_view key)
{
    const auto& preferences = keptPreferences();
    const auto found = preferences.find(key);
    return found == preferences.end() ? std::nullopt : std::optional(found->second);
}

void LocalStorage::storeFile(const std::string& path, ByteView bytes)
{
    forgetKeptPreferences(path);
    saveFile(path, bytes);
}

std::optional<Bytes> LocalStorage::readFile(const std::string& path)
{
    settlePreferences(path);
    try {
        if (const auto location = storageLocation(path); std::filesystem::exists(location))
            return readWholeFile(location);
    } catch (const std::runtime_error& error) {
        Debug::logError(fmt::format("Error reading file {} {}\n", path, error.what()));
    }
    return std::nullopt;
}

void LocalStorage::deleteFile(const std::string& path)
{
    forgetKeptPreferences(path);
    try {
        if (const auto location = storageLocation(path); std::filesystem::remove(location))
            Debug::log("Deleted file " + location.string());
        else
            Debug::logError("tried to delete non existing file " + location.string());
    } catch (const std::runtime_error& error) {
        Debug::logError(fmt::format("Error deleting file {} {}\n", path, error.what()));
    }
}

std::optional<std::filesystem::path> LocalStorage::locationOf(const std::string& path)
{
    return safeJoin(Platform::current().storage().storageDirectory(), path);
}

void LocalStorage::reportStoreFailure(const std::string& path, const std::string& error)
{
    const auto kilobytes = Platform::current().storage().freeKilobytes();
    Debug::logError(fmt::format("Error storing file {} free: {}KB\n{}", path, kilobytes, error));
}

void LocalStorage::storePermanentMessage(const std::string& key, const std::optional<std::string>& value)
{
    if (key.empty() || !value) {
        Debug::logError(fmt::format("Cannot store permanent message key:{} value:{}. key and value cannot be null",
                                    key.empty() ? "null" : key, value ? "" : "null"));
        return;
    }
    try {
        Platform::current().secureStore().set(key, *value);
    } catch (const std::runtime_error& error) {
        Debug::logError(fmt::format("Cannot store permanent message key:{} {}", key, error.what()));
    }
}

std::optional<std::string> LocalStorage::retrievePermanentMessage(const std::string& key)
{
    try {
        return Platform::current().secureStore().get(key);
    } catch (const std::runtime_error& error) {
        Debug::logError(fmt::format("Cannot read permanent message key:{} {}", key, error.what()));
        return std::nullopt;
    }
}

Bytes LocalStorage::encodePreferences(const Preferences& preferences)
{
    amf3::Record record;
    for (const auto& [key, value] : preferences)
        record.members.push_back({key, {value}});
    return amf3::encode({std::move(record)});
}

LocalStorage::Preferences LocalStorage::decodePreferences(ByteView bytes)
{
    const auto value = amf3::decode(bytes);
    const auto* record = value.as<amf3::Record>();
    if (!record || !record->classAlias.empty())
        throw amf3::FormatError("not an anonymous object");

    Preferences preferences;
    for (const auto& member : record->members) {
        const auto* text = member.value.as<std::string>();
        if (!text || member.name.empty())
            throw amf3::FormatError("an entry is not a named text");
        preferences[member.name] = *text;
    }
    return preferences;
}

} // namespace tarrowind
