/*
 * Looks up a job's folder by a hash of its input, and on a miss runs the job in a draft folder
 * that is then renamed into place.
 */
#include "asset-builder/output/Cache.h"

#include <random>

namespace tarrowind::assetbuilder {

Cache::Cache(std::filesystem::path folder, std::string builderVersion)
    : _folder(std::move(folder)), _builderVersion(std::move(builderVersion))
{
}

std::filesystem::path Cache::entryOf(const Job& job)
{
    // The builder's version is hashed too, so another version looks for other folders.
    const auto entry = _folder / hashOf(_builderVersion + job.input);
    if (std::filesystem::exists(entry))
        return entry;

    ++_misses;
    // The random suffix keeps two builders of one entry out of each other's draft.
    const std::filesystem::path draft = entry.string() + ".draft" + std::to_string(std::random_device{}());
    std::vector<File> files;
    try {
        files = job.run();
    } catch (const std::exception& error) {
        throw std::runtime_error(job.place + ": " + error.what());
    }
    std::filesystem::create_directories(draft);
    for (const auto& file : files)
        writeFile(draft / file.path, file.bytes);

    // An entry appears whole or not at all. If another build was quicker, its files are the same.
    std::error_code error;
    std::filesystem::rename(draft, entry, error);
    // The draft is still there only if the rename failed.
    std::filesystem::remove_all(draft);
    if (!std::filesystem::exists(entry))
        throw std::filesystem::filesystem_error("cannot write to the cache", entry, error);
    return entry;
}

} // namespace tarrowind::assetbuilder
