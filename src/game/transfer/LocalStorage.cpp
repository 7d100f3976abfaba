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

#include <fmt/format.h>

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

/// The preferences as the file held them when first asked for in this game, with the stores since, for the storage
/// directory that they were read from.
struct KeptPreferences {
    std::filesystem::path directory;
    std::optional<LocalStorage::Preferences> preferences;
};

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

/// Whatever writes or deletes the file directly is read again at the next lookup.
void forgetKeptPreferences(const std::string& path)
{
    if (path == PREFERENCES_FILE)
        global<KeptPreferences>().preferences.reset();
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
    auto preferences = keptPreferences();
    for (const auto& [key, value] : changes) {
        if (value)
            preferences[key] = *value;
        else
            preferences.erase(key);
    }
    const auto bytes = encodePreferences(preferences);
    if (bytes.size() > MAX_PREFERENCES_BYTES) {
        Debug::logError(fmt::format("Unable to store preference {}: the preferences would take {} bytes, more than {}",
                                    changes.front().first, bytes.size(), MAX_PREFERENCES_BYTES));
        return;
    }
    // What the file does not hold is not kept either, as if it were read anew.
    if (saveFile(PREFERENCES_FILE, bytes))
        keptPreferences() = std::move(preferences);
    else
        forgetKeptPreferences(PREFERENCES_FILE);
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
