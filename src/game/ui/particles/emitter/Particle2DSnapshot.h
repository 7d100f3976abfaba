#pragma once

#include "base/Bytes.h"

#include <string_view>
#include <vector>

namespace tarrowind {

struct Particle;

/// A particle as a project archive stores it, so that an effect can begin in mid-flight.
struct Particle2DSnapshot {
    static constexpr std::string_view CLASS_ALIAS = "com.quillfen.particleplayer::Particle2DSnapshot";

    /// The records of a snapshot file. Throws for one that is broken.
    static std::vector<Particle2DSnapshot> readAll(ByteView file);

    /// Cuts every real to three decimals.
    void storeParticle(const Particle& particle);
    void writeDataTo(Particle& particle) const;

    double x = 0;
    double y = 0;
    double vx = 0;
    double vy = 0;
    double rotation = 0;
    double omega = 0;
    double initLife = 0;
    double initScale = 0;
    double initAlpha = 0;
    double life = 0;
    double scale = 0;
    double alpha = 0;
    double mass = 0;
    bool isDead = false;
    double colorR = 0;
    double colorG = 0;
    double colorB = 0;
    int currentAnimationFrame = 0;
};

} // namespace tarrowind
