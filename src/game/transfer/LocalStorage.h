#pragma once

#include "base/Bytes.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarrowind {

/// What the game remembers between runs. Nothing here throws: a failure is reported and reads as absent.
struct LocalStorage {
    using Preferences = std::map<std::string, std::string, std::less<>>;

    static constexpr char PREF_ART_VERSION[] = "art_version";
    static constexpr char PREF_CLIENT_VERSION_DEBUG_OVERRIDE[] = "client_version_debug_override";
    static constexpr char PREF_LAST_SEEN_NEWS[] = "last_seen_news";
    static constexpr char PREF_AUTO_PLAY_ON[] = "auto_play_on";
    static constexpr char PREF_FIRST_START_NAME[] = "first_start_name";

    /// The preferences file's largest size, read or written: a store that would pass it is refused, and a larger file
    /// reads as none. What the game keeps there takes a few kilobytes.
    static constexpr std::size_t MAX_PREFERENCES_BYTES = 1024 * 1024;

    /// Preferences, read from the file once and kept; each store writes it whole. No value removes the key.
    static void storeMessage(const std::string& key, const std::optional<std::string>& value);
    static std::optional<std::string> retrieveMessage(std::string_view key);
    /// Several stores in one write of the file: all of them, or none when the file would pass its bound.
    using Changes = std::vector<std::pair<std::string, std::optional<std::string>>>;
    static void storeMessages(const Changes& changes);
    /// The preferences whose keys begin with the prefix, in the order of their keys.
    static std::vector<std::pair<std::string, std::string>> retrieveMessagesStartingWith(std::string_view prefix);

    /// Whole files, by their path within the storage directory.
    static void storeFile(const std::string& path, ByteView bytes);
    static std::optional<Bytes> readFile(const std::string& path);
    static void deleteFile(const std::string& path);
    /// Where `storeFile` puts the file, for a worker that writes it with `replaceFile`; nothing for a path that
    /// leaves the storage directory.
    static std::optional<std::filesystem::path> locationOf(const std::string& path);
    /// Reports a file that could not be stored, as `storeFile` does.
    static void reportStoreFailure(const std::string& path, const std::string& error);

    /// The secure store.
    static void storePermanentMessage(const std::string& key, const std::optional<std::string>& value);
    static std::optional<std::string> retrievePermanentMessage(const std::string& key);

    /// The preferences file's format: an AMF 3 object of texts. Decoding throws `amf3::FormatError`.
    static Bytes encodePreferences(const Preferences& preferences);
    static Preferences decodePreferences(ByteView bytes);
};

} // namespace tarrowind
