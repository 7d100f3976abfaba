#pragma once

#include "engine/display/Geometry.h"

#include <cstdint>

namespace tarrowind {

/// Each part from 0 to 1.
struct ParticleColor {
    double red = 1;
    double green = 1;
    double blue = 1;
};

/// One particle of an emitter. Angles are degrees, times seconds.
struct Particle {
    Point position;
    Point velocity;
    double rotation = 0;
    /// Degrees a second.
    double omega = 0;
    double initLife = 1;
    double initScale = 1;
    double initAlpha = 1;
    /// The time left.
    double life = 1;
    double scale = 1;
    double alpha = 1;
    double mass = 1;
    ParticleColor color;
    /// Which of the emitter's images it shows; the fraction counts towards the next.
    double animationFrame = 0;
    bool isDead = false;
    std::uint32_t nextWaypoint = 0;
    /// Rises with every birth on an emitter.
    std::uint64_t serial = 0;

    double age() const { return initLife - life; }
};

} // namespace tarrowind
