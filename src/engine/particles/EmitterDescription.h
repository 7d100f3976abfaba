#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/particles/Actions.h"
#include "engine/particles/EmissionClock.h"

#include <optional>
#include <string_view>

namespace tarrowind {

/// How new particles are set up.
struct Initializers {
    struct Range {
        double min = 0;
        double max = 0;
    };

    Zones position;
    Zones velocity;
    Range life{1, 1};
    Range scale{1, 1};
    Range alpha{1, 1};
    Range mass{1, 1};
    Range rotation;
    Range spin;
};

/// All that makes one kind of emitter (see docs/asset-formats.md). Each `Emitter` has a copy of its own.
struct EmitterDescription {
    /// The bytes of a description, weighed before it is inflated: a hundred times the sample art's largest (659).
    static constexpr std::uint64_t MAX_XML_BYTES = 64 << 10;

    /// Throws `std::runtime_error` with the reason.
    static EmitterDescription fromXml(std::string_view text);

    bool active = true;
    /// Steps a second.
    double fps = 60;
    BlendMode blendMode = BlendMode::Auto;
    /// Images a second.
    double frameRate = 0;
    bool randomFrame = false;
    std::optional<EmissionClock> clock;
    Initializers initializers;
    std::vector<Action> actions;
};

} // namespace tarrowind
