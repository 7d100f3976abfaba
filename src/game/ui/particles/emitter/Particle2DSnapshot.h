#pragma once

#include "base/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tarrowind {

struct Particle;

/// A particle as a project archive stores it, so that an effect can begin in mid-flight.
struct Particle2DSnapshot {
    static constexpr std::string_view CLASS_ALIAS = "com.quillfen.particleplayer::Particle2DSnapshot";

    /// What an emitter holds at most (`Emitter::MAX_PARTICLES`), and so the most that a snapshot may give it.
    static constexpr std::size_t MAX_PARTICLES = 4096;
    /// A file's bytes: a full emitter's particles take about 610 KB, as the editor writes them.
    static constexpr std::uint64_t MAX_FILE_BYTES = 1 << 20;
    /// What the file's values may take once decoded: twice a full emitter's as the editor writes them (7.7 MiB).
    /// A reference repeats a value in two bytes, so this, not the file's size, bounds the decoding's memory and time.
    static constexpr std::size_t MAX_DECODED_BYTES = 16 << 20;
    /// The same for each particle that the file says it holds, counted before any is decoded, beside what its own bytes
    /// hold, so that a few particles padded with references cost what few do: twice what one takes as the editor
    /// writes it (1.9 KiB).
    static constexpr std::size_t MAX_DECODED_BYTES_PER_PARTICLE = MAX_DECODED_BYTES / MAX_PARTICLES;

    /// The records of a snapshot file. Throws for one that is broken, that holds more than `MAX_PARTICLES` or whose
    /// decoding would take more than `MAX_DECODED_BYTES`, or its own size and `MAX_DECODED_BYTES_PER_PARTICLE` for each
    /// particle that it holds and one more, as soon as it would.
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
