#pragma once

#include "engine/animation/Easing.h"
#include "engine/display/DisplayObject.h"

#include <optional>
#include <string>
#include <vector>

namespace tarrowind {

/// Where and how a layer shows its symbol.
struct Pose {
    Point position;
    Point pivot;
    Point scale{1, 1};
    /// Radians.
    double rotation = 0;
    double alpha = 1;
};

struct Keyframe {
    int frame = 0;
    /// A picture or a movie of the library; empty for nothing.
    std::string symbol;
    Pose pose;
    BlendMode blendMode = BlendMode::Auto;
    /// The way to the next keyframe; without one the pose is held.
    std::optional<Easing> easing;
};

struct FrameLabel {
    int frame = 0;
    std::string name;
};

/// The timeline that all movies of one name share.
struct MovieSymbol {
    std::string name;
    int numFrames = 1;
    /// By frame.
    std::vector<FrameLabel> labels;
    /// From back to front, each by frame.
    std::vector<std::vector<Keyframe>> layers;
};

} // namespace tarrowind
