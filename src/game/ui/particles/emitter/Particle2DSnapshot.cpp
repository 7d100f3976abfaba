/*
 * Converts particles between AMF3 records, snapshots and live particles. A single table,
 * forEachReal(), pairs each stored name with its snapshot field and its particle field; reading,
 * storing and restoring all walk it, so a real added there is covered in all three. The dead flag
 * and the animation frame are no reals and are handled beside the table each time.
 */
#include "game/ui/particles/emitter/Particle2DSnapshot.h"

#include "base/Amf3.h"
#include "base/Numbers.h"
#include "engine/particles/Emitter.h"
#include "engine/particles/Particle.h"

#include <cmath>
#include <string>

namespace tarrowind {
namespace {

// The header states the emitter's limit as a number of its own; the build stops here if the two
// differ.
static_assert(Particle2DSnapshot::MAX_PARTICLES == Emitter::MAX_PARTICLES);

/// Calls `visit` with each real's stored name, its field in the snapshot and its field in the particle.
template <class Snapshot, class AnyParticle, class Visit>
void forEachReal(Snapshot& snapshot, AnyParticle& particle, Visit visit)
{
    // These names are looked up in the file, so changing one makes existing snapshots fail in
    // readSnapshot().
    visit("x", snapshot.x, particle.position.x);
    visit("y", snapshot.y, particle.position.y);
    visit("vx", snapshot.vx, particle.velocity.x);
    visit("vy", snapshot.vy, particle.velocity.y);
    visit("rotation", snapshot.rotation, particle.rotation);
    visit("omega", snapshot.omega, particle.omega);
    visit("initLife", snapshot.initLife, particle.initLife);
    visit("initScale", snapshot.initScale, particle.initScale);
    visit("initAlpha", snapshot.initAlpha, particle.initAlpha);
    visit("life", snapshot.life, particle.life);
    visit("scale", snapshot.scale, particle.scale);
    visit("alpha", snapshot.alpha, particle.alpha);
    visit("mass", snapshot.mass, particle.mass);
    visit("colorR", snapshot.colorR, particle.color.red);
    visit("colorG", snapshot.colorG, particle.color.green);
    visit("colorB", snapshot.colorB, particle.color.blue);
}

Particle2DSnapshot readSnapshot(const amf3::Value& value)
{
    const auto* const record = value.as<amf3::Record>();
    if (!record || record->classAlias != Particle2DSnapshot::CLASS_ALIAS)
        throw amf3::FormatError("A snapshot holds something other than particles");

    const auto numberNamed = [record](std::string_view name) {
        const auto* const member = record->find(name);
        // NaN and infinities are refused like a missing member, so none gets into a snapshot.
        if (!member || !std::isfinite(member->number()))
            throw amf3::FormatError("A snapshot's particle has no number " + std::string(name));
        return member->number();
    };
    Particle2DSnapshot snapshot;
    // Only fills the table's third argument; reading needs just the names and the snapshot's
    // fields.
    const Particle unused;
    forEachReal(snapshot, unused, [&](std::string_view name, double& stored, double) { stored = numberNamed(name); });
    snapshot.currentAnimationFrame = toInt(numberNamed("currentAnimationFrame"));
    const auto* const isDead = record->find("isDead");
    // A flag that is missing or no boolean means a living particle, whereas a missing number is an
    // error.
    snapshot.isDead = isDead && isDead->as<bool>() && *isDead->as<bool>();
    return snapshot;
}

} // namespace

std::vector<Particle2DSnapshot> Particle2DSnapshot::readAll(ByteView file)
{
    // What an array's bytes begin with.
    constexpr std::uint8_t ARRAY_MARKER = 0x09;
    if (file.empty() || file.front() != ARRAY_MARKER)
        throw amf3::FormatError("A snapshot is not an array");

    std::vector<Particle2DSnapshot> snapshots;
    // Turns the number of particles into a limit for decoding. At 16 MiB / 4096 = 4096 bytes for
    // each, a file of 10 particles may take 11 * 4096 = 45056 bytes and its own size on top.
    const auto counted = [&snapshots, &file](std::size_t count) {
        // Checked before the reserve, so a huge count in a small file cannot claim memory for
        // itself.
        if (count > MAX_PARTICLES)
            throw amf3::FormatError("A snapshot holds more than " + std::to_string(MAX_PARTICLES) + " particles");
        snapshots.reserve(count);
        // One particle more, for the array's own, and what the file's own bytes hold.
        return (count + 1) * MAX_DECODED_BYTES_PER_PARTICLE + file.size();
    };
    // Read a particle at a time, so that only what is kept of them is held.
    amf3::decodeItems(file, MAX_DECODED_BYTES, counted,
                      [&snapshots](const amf3::Value& record) { snapshots.push_back(readSnapshot(record)); });
    return snapshots;
}

void Particle2DSnapshot::storeParticle(const Particle& particle)
{
    // For example, 1.23456 becomes 1234.56, is cut to 1234 and is stored as about 1.234.
    forEachReal(*this, particle,
                [](std::string_view, double& stored, double live) { stored = toInt(live * 1000) * 0.001; });
    isDead = particle.isDead;
    currentAnimationFrame = toInt(particle.animationFrame);
}

void Particle2DSnapshot::writeDataTo(Particle& particle) const
{
    forEachReal(*this, particle, [](std::string_view, double stored, double& live) { live = stored; });
    particle.isDead = isDead;
    particle.animationFrame = currentAnimationFrame;
}

} // namespace tarrowind
