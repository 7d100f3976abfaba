/*
 * Decides by name alone what belongs to an art pack. Both tests rest on normalInArt, which
 * resolves the dots and gives an empty string for a name that ends up outside the art folders.
 */
#include "game/transfer/ArtPack.h"

#include "base/Unicode.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace tarrowind {

namespace {

/// Inside an art folder, as written out: "SD/../x" is no name of art.
std::string normalInArt(std::string_view name)
{
    // SD/a/../b.png becomes SD/b.png and passes, while SD/../x becomes x and fails, so the prefix
    // test must follow the resolving.
    std::string normal = std::filesystem::path(name).lexically_normal().generic_string();
    const bool isInArt =
        std::ranges::any_of(ArtPack::FOLDERS, [&](std::string_view folder) { return normal.starts_with(folder); });
    return isInArt ? normal : std::string();
}

} // namespace

bool ArtPack::isArtFile(std::string_view name)
{
    static constexpr std::string_view KINDS[] = {"png", "jpg", "jpeg", "gif",  "atf", "xml",
                                                 "mp3", "ogg", "wav",  "flac", "zip", "psim"};
    const std::string normal = normalInArt(name);
    if (normal.empty() || normal.ends_with('/'))
        return false;
    // The dot is sought in the last part of the path, so SD/v1.2/readme has no ending and is
    // refused.
    const std::string_view fileName = std::string_view(normal).substr(normal.rfind('/') + 1);
    const auto dot = fileName.rfind('.');
    return dot != std::string_view::npos &&
           std::ranges::find(KINDS, toLowerCase(fileName.substr(dot + 1))) != std::end(KINDS);
}

bool ArtPack::holds(std::string_view name)
{
    if (name == REMOVED_FILES_LIST)
        return true;
    return name.ends_with('/') ? !normalInArt(name).empty() : isArtFile(name);
}

} // namespace tarrowind
