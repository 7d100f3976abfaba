#pragma once

#include "engine/particles/Particle.h"
#include "engine/particles/Zone.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace tarrowind {

class Emitter;

/// What an emitter does to its particles; docs/asset-formats.md describes each. In every step `steer` runs
/// before a particle moves, `check` after it has, and `dress` last, as well as at its birth.
namespace actions {

struct AlphaCurve {
    std::vector<double> values;

    void dress(Particle& particle) const;
};

struct ScaleCurve {
    std::vector<double> values;

    void dress(Particle& particle) const;
};

struct ColorCurve {
    std::vector<double> reds;
    std::vector<double> greens;
    std::vector<double> blues;

    void dress(Particle& particle) const;
};

struct Orient {
    double offset = 0;

    void dress(Particle& particle) const;
};

struct Damping {
    double rate = 0;

    void steer(Particle& particle, double seconds) const;
};

struct Fields {
    /// The same force everywhere, plus a pull towards the position.
    struct Field {
        Point position;
        Point force;
        double attraction = 0;
    };

    std::vector<Field> fields;

    void steer(Particle& particle, double seconds) const;
};

struct AccelerationZone {
    Zones zones;
    Point force;

    void steer(Particle& particle, double seconds) const;
};

struct FollowWaypoints {
    std::vector<Point> waypoints;
    double speed = 0;

    void steer(Particle& particle, double seconds) const;
};

struct Deflect {
    struct Line {
        Point position;
        /// The unit vector towards the side that particles stay on.
        Point normal;
        double bounce = 0;
    };

    std::vector<Line> deflectors;

    void check(Particle& particle) const;
};

struct DeathZone {
    Zones zones;

    void check(Particle& particle) const;
};

struct Spawn {
    enum class Trigger { Death, Interval, Zone };

    std::string spawnerEmitterId;
    /// Until it is set the action does nothing.
    std::weak_ptr<Emitter> spawnerEmitter;
    int count = 1;
    double inheritVelocity = 0;
    Trigger trigger = Trigger::Death;
    double interval = 0;
    Zones zones;

    /// After a step of that length.
    bool isTriggeredBy(const Particle& particle, double seconds) const;
};

} // namespace actions

using Action = std::variant<actions::AlphaCurve, actions::ScaleCurve, actions::ColorCurve, actions::Orient,
                            actions::Damping, actions::Fields, actions::AccelerationZone, actions::FollowWaypoints,
                            actions::Deflect, actions::DeathZone, actions::Spawn>;

/// The positions of the action's zones, fields, deflectors and waypoints, for moving them.
std::vector<Point*> positionsOf(Action& action);

} // namespace tarrowind
