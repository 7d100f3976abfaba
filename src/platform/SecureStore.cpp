/*
 * Keeps a file for each key in one folder, made by the first write; a key without a file reads as
 * no value.
 */
#include "platform/SecureStore.h"

#include "base/Files.h"

#include <fmt/format.h>

namespace tarrowind {

std::optional<std::string> SecureStore::get(std::string_view key) const
{
    const auto file = fileOf(key);
    if (!std::filesystem::exists(file))
        return std::nullopt;
    return std::string(asText(readWholeFile(file)));
}

void SecureStore::set(std::string_view key, std::string_view value)
{
    std::filesystem::create_directories(_folder);
    // Repeated at each write, so a folder that already existed with wider access is narrowed too.
    std::filesystem::permissions(_folder, std::filesystem::perms::owner_all);
    replaceFile(fileOf(key), asBytes(value), FileAccess::OwnerOnly);
}

/// In hexadecimal, any key makes a harmless file name.
std::filesystem::path SecureStore::fileOf(std::string_view key) const
{
    // Two digits for each byte: "a/b" becomes "key-612f62".
    return _folder / fmt::format("key-{:02x}", fmt::join(asBytes(key), ""));
}

} // namespace tarrowind
