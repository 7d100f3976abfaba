#pragma once

#include "asset-builder/language/Statement.h"

#include <set>

namespace tarrowind::assetbuilder {

/// Where a layer stands on one frame. The rotation is in degrees, clockwise.
struct Placement {
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
};

/// A movie as a sheet describes it (jointed layers, poses, eased keys), worked out frame by frame into
/// the flat layers that the game plays.
struct Timeline {
    struct Layer {
        std::string name;
        std::string symbol;
        /// Empty for the movie's own.
        std::string blend;
        std::vector<Placement> frames;

        /// The few frames between which straight tweens give all the others.
        std::vector<int> keyframes() const;
    };

    std::string name;
    int frameCount = 1;
    std::vector<Layer> layers;
    std::vector<std::pair<int, std::string>> labels;
    /// Frames that are jumped to, not tweened to.
    std::set<int> cuts;
};

Timeline readTimeline(const Statement& movie);

} // namespace tarrowind::assetbuilder
