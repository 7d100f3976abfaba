#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tarrowind::assetbuilder {

struct BuildSettings {
    /// Folders of sheets (*.art, *.sound) and templates (*.xml in a folder "templates").
    std::vector<std::filesystem::path> sources;
    /// The builder's own code, so that nothing cached outlives a change to it.
    std::filesystem::path builderSources;
    /// The game content in the Protocol Buffers text format.
    std::filesystem::path gameContent;
    std::filesystem::path icons;
    std::filesystem::path cache;
    std::filesystem::path output;
};

struct BuildReport {
    /// Changes exactly when the downloadable pack does.
    std::string version;
    size_t jobs = 0;
    /// Those that the cache could not answer.
    size_t jobsRun = 0;
    std::vector<std::string> warnings;
};

/// Turns the sheets into the packaged folders and the downloadable pack; see docs/art.md.
BuildReport buildAssets(const BuildSettings& settings);

} // namespace tarrowind::assetbuilder
