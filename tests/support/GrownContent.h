#pragma once

#include "proto/GameContent.h"

#include <cstddef>
#include <filesystem>

namespace tarrowind {

/// How many of each kind of entry that screens list a grown content holds.
struct ContentGrowth {
    std::size_t cards = 0;
    std::size_t locations = 0;
    std::size_t events = 0;
    std::size_t products = 0;
    std::size_t collections = 0;
    std::size_t days = 0;
    std::size_t texts = 0;

    /// So many times the sample world's counts, each held at the most that the game takes.
    static ContentGrowth timesTheSample(const proto::GameContentTO& sample, std::size_t times);
    /// The most that the game takes of each.
    static ContentGrowth atTheBounds();
};

/// The sample world's content grown to these counts: each added entry a copy of a sample one under an id of its own,
/// so that it is shown as the sample's are. Added locations are open to every player and spread over the map; added
/// events run when the one copied does; added days are the sample's month over again; added texts are English ones
/// under new ids. A newer version, so that a game that holds the sample takes it.
proto::GameContentTO grownContent(proto::GameContentTO sample, const ContentGrowth& growth);

/// A folder for the development server that holds this content, beside the sample's server world. It goes with this.
class ContentFolder {
public:
    ContentFolder(const proto::GameContentTO& content, const std::string& name);
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;
    ~ContentFolder();

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace tarrowind
