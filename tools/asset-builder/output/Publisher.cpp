/*
 * Merges the files of many cache entries into one build folder and zips the downloadable ones into
 * a pack named by its own hash. `publish` first maps each relative path to its source, then writes
 * the files and gathers the pack, and last removes what was not published. The map is sorted by
 * path, which gives the pack, and so its version, a fixed file order.
 */
#include "asset-builder/output/Publisher.h"

#include "asset-builder/output/Files.h"

#include <map>
#include <set>

namespace tarrowind::assetbuilder {
namespace {

constexpr size_t VERSION_LENGTH = 12;

bool isDownloaded(const std::string& path)
{
    return path.starts_with("SD/") || path.starts_with("common/");
}

std::filesystem::path placeInBuildFolder(const std::string& path)
{
    // "SD/a.png" goes to "pack/SD/a.png", "previews/a.png" stays as it is, and "b.zip" goes to
    // "assets/b.zip".
    if (path.starts_with("previews/"))
        return path;
    return (isDownloaded(path) ? "pack/" : "assets/") + path;
}

void writeIfChanged(const std::filesystem::path& path, const std::string& bytes)
{
    // A file that already has these bytes is not touched, so it keeps its modification time.
    if (!std::filesystem::exists(path) || readFile(path) != bytes)
        writeFile(path, bytes);
}

void removeOthers(const std::filesystem::path& folder, const std::set<std::filesystem::path>& wanted)
{
    // Paths are compared as written, so `wanted` must start with the same `folder` as the listing.
    for (const auto& file : filesBelow(folder)) {
        if (!wanted.contains(file))
            std::filesystem::remove(file);
    }
}

std::string hostPack(const std::vector<File>& files, const std::filesystem::path& folder)
{
    const auto archive = zip(files);
    const auto version = hashOf(archive).substr(0, VERSION_LENGTH);
    // A new version clears out the older ones; an unchanged one stays in place.
    if (!std::filesystem::exists(folder / version))
        std::filesystem::remove_all(folder);
    writeIfChanged(folder / version / "full/PC_SD.zip", archive);
    writeIfChanged(folder / "version.txt", version);
    return version;
}

} // namespace

std::string publish(const std::vector<std::filesystem::path>& entries, const std::filesystem::path& output)
{
    std::map<std::string, std::filesystem::path> sources;
    for (const auto& entry : entries) {
        // When two entries have the same path, `emplace` keeps the first.
        for (const auto& file : filesBelow(entry))
            sources.emplace(file.lexically_relative(entry).generic_string(), file);
    }

    std::set<std::filesystem::path> published;
    std::vector<File> pack;
    for (const auto& [path, source] : sources) {
        auto bytes = readFile(source);
        const auto target = output / placeInBuildFolder(path);
        writeIfChanged(target, bytes);
        published.insert(target);
        if (isDownloaded(path))
            pack.push_back({path, std::move(bytes)});
    }
    for (const auto* folder : {"assets", "pack", "previews"})
        removeOthers(output / folder, published);
    return hostPack(pack, output / "host/art");
}

} // namespace tarrowind::assetbuilder
