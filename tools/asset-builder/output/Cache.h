#pragma once

#include "asset-builder/output/Job.h"

#include <atomic>

namespace tarrowind::assetbuilder {

/// The files of finished jobs, a folder for each, named by the hash of the job's input. Any number of
/// threads and builds may share it.
class Cache {
public:
    Cache(std::filesystem::path folder, std::string builderVersion);

    /// The folder with the job's files. Runs the job if nobody has before.
    std::filesystem::path entryOf(const Job& job);

    size_t misses() const { return _misses; }

private:
    std::filesystem::path _folder;
    std::string _builderVersion;
    std::atomic<size_t> _misses = 0;
};

} // namespace tarrowind::assetbuilder
