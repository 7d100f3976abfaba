/*
 * Carries out the effects of the actions on single particles. Steering changes the velocity that
 * the emitter then moves by, checks look at the position after that move, and dressing works out
 * looks from age or velocity. The actions keep nothing about a particle: its waypoint index and
 * death mark lie in the particle itself. A mark does not remove it, so Spawn can still see a dead
 * one.
 */
#include "engine/particles/Actions.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {
namespace actions {
namespace {

/// How far the particle is through its life: 0 at its birth, 1 at its end.
double lifeRatio(const Particle& particle)
{
    return particle.age() / particle.initLife;
}

/// The curve, which is not empty, at that ratio of a life.
double valueOverLife(const std::vector<double>& values, double ratio)
{
    // Written as a negation so that NaN, which a life of 0 gives at birth (0 / 0), takes the first
    // value too.
    if (!(ratio > 0))
        return values.front();
    // With values 0, 1, 0 and ratio 0.75 the place is 1.5, halfway between the second and third,
    // which gives 0.5.
    const double place = std::min(ratio, 1.0) * static_cast<double>(values.size() - 1);
    // The place is not negative, so its whole part is its floor.
    const std::size_t index = toUint(place);
    return index + 1 < values.size() ? std::lerp(values[index], values[index + 1], place - static_cast<double>(index))
                                     : values.back();
}

void push(Particle& particle, Point force, double seconds)
{
    if (particle.mass > 0)
        particle.velocity = particle.velocity + force * (seconds / particle.mass);
}

double dot(Point a, Point b)
{
    return a.x * b.x + a.y * b.y;
}

} // namespace

void AlphaCurve::dress(Particle& particle) const
{
    particle.alpha = particle.initAlpha * valueOverLife(values, lifeRatio(particle));
}

void ScaleCurve::dress(Particle& particle) const
{
    particle.scale = particle.initScale * valueOverLife(values, lifeRatio(particle));
}

void ColorCurve::dress(Particle& particle) const
{
    const double ratio = lifeRatio(particle);
    particle.color = {valueOverLife(reds, ratio), valueOverLife(greens, ratio), valueOverLife(blues, ratio)};
}

void Orient::dress(Particle& particle) const
{
    if (particle.velocity != Point{})
        particle.rotation = degreesOf(particle.velocity) + offset;
}

void Damping::steer(Particle& particle, double seconds) const
{
    // Exponential decay makes two half steps damp as much as one whole step.
    particle.velocity = particle.velocity * std::exp(-rate * seconds);
}

void Fields::steer(Particle& particle, double seconds) const
{
    for (const auto& field : fields) {
        push(particle, field.force, seconds);
        const Point inward = field.position - particle.position;
        // Dividing by the length makes the pull equally strong at any distance; on the very spot
        // that length would be 0.
        if (field.attraction != 0 && inward != Point{})
            push(particle, inward * (field.attraction / inward.length()), seconds);
    }
}

void AccelerationZone::steer(Particle& particle, double seconds) const
{
    if (anyContains(zones, particle.position))
        push(particle, force, seconds);
}

void FollowWaypoints::steer(Particle& particle, double seconds) const
{
    if (particle.nextWaypoint >= waypoints.size())
        return;
    const Point way = waypoints[particle.nextWaypoint] - particle.position;
    const double length = way.length();
    // At speed 100 a step of 0.1 covers 10: from 25 away it flies on at 100, from 8 away it gets
    // 80 and lands exactly.
    if (length > speed * seconds) {
        particle.velocity = way * (speed / length);
        return;
    }
    // Land on it, or a fast particle would jump over a death zone that lies there.
    particle.velocity = way * (1 / seconds);
    if (particle.nextWaypoint + 1 < waypoints.size())
        ++particle.nextWaypoint;
}

void Deflect::check(Particle& particle) const
{
    for (const auto& line : deflectors) {
        const double height = dot(particle.position - line.position, line.normal);
        const double approach = dot(particle.velocity, line.normal);
        // A particle behind the line that already heads back out is left alone. With bounce 0.5 an
        // approach of -10 becomes 5 outwards, while the speed along the line is kept.
        if (height < 0 && approach < 0) {
            particle.position = particle.position - line.normal * height;
            particle.velocity = particle.velocity - line.normal * (approach * (1 + line.bounce));
        }
    }
}

void DeathZone::check(Particle& particle) const
{
    if (anyContains(zones, particle.position))
        particle.isDead = true;
}

bool Spawn::isTriggeredBy(const Particle& particle, double seconds) const
{
    switch (trigger) {
    case Trigger::Death: return particle.isDead;
    case Trigger::Interval:
        // At age 1.05 after a step of 0.1, an interval of 0.5 fires, as the whole intervals went
        // from 1 to 2. Several crossed in one step fire once.
        return interval <= 0 ||
               std::floor(particle.age() / interval) > std::floor(std::max(particle.age() - seconds, 0.0) / interval);
    case Trigger::Zone:
        // Fires on entry: the place before the step is worked back from the velocity, and must lie
        // outside.
        return anyContains(zones, particle.position) &&
               !anyContains(zones, particle.position - particle.velocity * seconds);
    }
    return false;
}

} // namespace actions

std::vector<Point*> positionsOf(Action& action)
{
    // The pointers lead into the action's own lists, so they hold just until one of these grows or
    // shrinks.
    std::vector<Point*> positions;
    const auto addAll = [&](auto& elements) {
        for (auto& element : elements)
            positions.push_back(&element.position);
    };
    std::visit(
        [&](auto& kind) {
            if constexpr (requires { kind.zones; }) {
                addAll(kind.zones);
            } else if constexpr (requires { kind.fields; }) {
                addAll(kind.fields);
            } else if constexpr (requires { kind.deflectors; }) {
                addAll(kind.deflectors);
            } else if constexpr (requires { kind.waypoints; }) {
                for (auto& waypoint : kind.waypoints)
                    positions.push_back(&waypoint);
            }
        },
        action);
    return positions;
}

} // namespace tarrowind
