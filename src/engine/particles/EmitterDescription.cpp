/*
 * Turns the XML of an emitter into an EmitterDescription. The root's attributes are read first,
 * then each child goes to a reader for its kind, and these go down the tree in the same way,
 * picking the result by tag name. Zones, actions, fields and clocks with an unknown tag are
 * refused, so a typo shows up at loading rather than as a missing effect. Nothing is linked here:
 * a spawn action carries just the id of its emitter.
 */
#include "engine/particles/EmitterDescription.h"

#include "engine/assets/XmlReading.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace tarrowind {
namespace {

using Element = pugi::xml_node;

bool isNamed(Element element, std::string_view name)
{
    // With a string_view on one side this compares characters, not pointers. A null node has an
    // empty name and so matches no tag.
    return element.name() == name;
}

Point readPosition(Element element)
{
    return {xml::number(element, "x"), xml::number(element, "y")};
}

Point readForce(Element element)
{
    return {xml::number(element, "forceX"), xml::number(element, "forceY")};
}

/// What `read` makes of each child.
template <class Read>
auto readChildren(Element parent, Read read)
{
    std::vector<decltype(read(parent))> items;
    for (const Element child : parent.children())
        items.push_back(read(child));
    return items;
}

Zone readZone(Element element)
{
    const Point position = readPosition(element);
    if (isNamed(element, "point"))
        return {position, Zone::Sector{}};
    if (isNamed(element, "rectangle"))
        return {position, Size{xml::number(element, "width"), xml::number(element, "height")}};
    if (isNamed(element, "circle"))
        return {position, Zone::Sector{.maxRadius = xml::number(element, "radius")}};
    if (!isNamed(element, "sector"))
        xml::refuse(element);
    // Without maxAngle the sector ends at 360, so a minAngle of 0 then gives a full ring.
    return {position, Zone::Sector{xml::number(element, "minRadius"), xml::number(element, "maxRadius"),
                                   xml::number(element, "minAngle"), xml::number(element, "maxAngle", 360)}};
}

Zones readZones(Element parent)
{
    return readChildren(parent, readZone);
}

Initializers readInitializers(Element parent)
{
    static const std::map<std::string_view, Initializers::Range Initializers::*> RANGES{
        {"life", &Initializers::life}, {"scale", &Initializers::scale},       {"alpha", &Initializers::alpha},
        {"mass", &Initializers::mass}, {"rotation", &Initializers::rotation}, {"spin", &Initializers::spin},
    };
    Initializers initializers;
    for (const Element element : parent.children()) {
        if (isNamed(element, "position")) {
            initializers.position = readZones(element);
        } else if (isNamed(element, "velocity")) {
            initializers.velocity = readZones(element);
        } else if (const auto range = RANGES.find(element.name()); range != RANGES.end()) {
            // A lone min fixes the value: min 2 without max gives the range 2 to 2, and each draw
            // gives 2.
            const double min = xml::number(element, "min");
            initializers.*range->second = {min, xml::number(element, "max", min)};
        } else {
            xml::refuse(element);
        }
    }
    return initializers;
}

/// The numbers, or "#rrggbb" colours, of a curve: at least one.
std::vector<double> readCurve(Element element)
{
    // Splits at white space. The word "#ff8000" becomes "0xff8000", which stands for 16744448;
    // plain numbers pass unchanged.
    std::vector<double> values;
    std::istringstream words(element.attribute("values").value());
    for (std::string word; words >> word;)
        values.push_back(parseNumber(word.starts_with('#') ? "0x" + word.substr(1) : word));
    // valueOverLife takes the first value of a curve without asking, so an empty one must stop
    // here.
    if (values.empty() || !std::ranges::all_of(values, [](double value) { return std::isfinite(value); }))
        throw std::runtime_error(std::string("<") + element.name() + "> has no readable values");
    return values;
}

actions::ColorCurve readColorCurve(Element element)
{
    actions::ColorCurve curve;
    for (const double value : readCurve(element)) {
        // For #ff8000 the shifts take out 255, 128 and 0, which become 1, about 0.5 and 0.
        const auto part = [color = toUint(value)](int shift) { return (color >> shift & 0xFF) / 255.0; };
        curve.reds.push_back(part(16));
        curve.greens.push_back(part(8));
        curve.blues.push_back(part(0));
    }
    return curve;
}

actions::Fields::Field readField(Element element)
{
    // A uniform field keeps attraction 0 and a radial one keeps no force, so Fields::steer can
    // apply both parts to either.
    if (isNamed(element, "uniform"))
        return {.force = readForce(element)};
    if (!isNamed(element, "radial"))
        xml::refuse(element);
    return {.position = readPosition(element), .attraction = xml::number(element, "strength")};
}

actions::Deflect::Line readDeflector(Element element)
{
    constexpr double UPWARD = -90;
    if (!isNamed(element, "line"))
        xml::refuse(element);
    // The attribute is the direction of the line, and the normal lies a quarter turn from it:
    // angle 30 gives a normal at -60. Adding 180 to the angle swaps the side that particles stay
    // on.
    return {readPosition(element), directionAt(xml::number(element, "angle") + UPWARD),
            xml::number(element, "bounce", 0.5)};
}

actions::Spawn readSpawn(Element element)
{
    actions::Spawn spawn{
        .spawnerEmitterId = element.attribute("emitter").value(),
        .count = toInt(xml::number(element, "count", 1)),
        .inheritVelocity = xml::number(element, "inheritVelocity"),
    };
    // Just the first child counts. Without children this is a null node, which matches no name and
    // ends in the exception below. onDeath needs no setting, being the default.
    const Element trigger = element.first_child();
    if (isNamed(trigger, "onInterval")) {
        spawn.trigger = actions::Spawn::Trigger::Interval;
        spawn.interval = xml::number(trigger, "interval");
    } else if (isNamed(trigger, "onZone")) {
        spawn.trigger = actions::Spawn::Trigger::Zone;
        spawn.zones = readZones(trigger);
    } else if (!isNamed(trigger, "onDeath")) {
        throw std::runtime_error("<spawn> has no trigger");
    }
    return spawn;
}

Action readAction(Element element)
{
    if (isNamed(element, "alphaCurve"))
        return actions::AlphaCurve{readCurve(element)};
    if (isNamed(element, "scaleCurve"))
        return actions::ScaleCurve{readCurve(element)};
    if (isNamed(element, "colorCurve"))
        return readColorCurve(element);
    if (isNamed(element, "orient"))
        return actions::Orient{xml::number(element, "offset")};
    if (isNamed(element, "damping"))
        return actions::Damping{xml::number(element, "rate")};
    if (isNamed(element, "fields"))
        return actions::Fields{readChildren(element, readField)};
    if (isNamed(element, "accelerationZone"))
        return actions::AccelerationZone{readZones(element), readForce(element)};
    // readPosition does not look at the tag, so waypoints may be elements of any name.
    if (isNamed(element, "followWaypoints"))
        return actions::FollowWaypoints{readChildren(element, readPosition), xml::number(element, "speed")};
    if (isNamed(element, "deflect"))
        return actions::Deflect{readChildren(element, readDeflector)};
    if (isNamed(element, "deathZone"))
        return actions::DeathZone{readZones(element)};
    if (isNamed(element, "spawn"))
        return readSpawn(element);
    // Reached by unknown tags. refuse must not return, as the function has no value to give here.
    xml::refuse(element);
}

EmissionClock readClock(Element element)
{
    const double ticksPerCall = xml::number(element, "ticksPerCall");
    const double delay = xml::number(element, "delay");
    if (isNamed(element, "steadyClock"))
        return EmissionClock::steady(ticksPerCall, delay, xml::number(element, "duration", INFINITE));
    if (!isNamed(element, "impulseClock"))
        xml::refuse(element);
    // Without a count the bursts go on without end, unlike the default of impulse itself, which is
    // one. An interval of 0 still gives a single burst.
    return EmissionClock::impulse(ticksPerCall, delay, xml::number(element, "interval"),
                                  xml::number(element, "count", INFINITE));
}

BlendMode readBlendMode(Element emitter)
{
    static const std::map<std::string_view, BlendMode> MODES{
        {"normal", BlendMode::Normal},
        {"add", BlendMode::Add},
        {"multiply", BlendMode::Multiply},
        {"screen", BlendMode::Screen},
    };
    // A missing attribute means normal, so the Auto default of EmitterDescription does not survive
    // reading.
    const std::string name = emitter.attribute("blend").as_string("normal");
    if (!MODES.contains(name))
        throw std::runtime_error("Unknown blend mode " + name);
    return MODES.at(name);
}

} // namespace

EmitterDescription EmitterDescription::fromXml(std::string_view text)
{
    // Nodes are mere handles into the document, so it has to live until the last reader is done.
    pugi::xml_document document;
    const Element root = xml::parse(document, text, "emitter");

    EmitterDescription description{.active = root.attribute("active").as_bool(true), .blendMode = readBlendMode(root)};
    description.fps = xml::number(root, "fps", description.fps);
    description.frameRate = xml::number(root, "frameRate");
    description.randomFrame = root.attribute("randomFrame").as_bool();
    if (description.fps <= 0)
        throw std::runtime_error("fps must be positive");

    // The children may come in any order, and a repeated one replaces the earlier. Whatever is
    // neither initializers nor actions goes to readClock, which refuses what is no clock. Without
    // a clock the emitter makes no particles by itself.
    for (const Element element : root.children()) {
        if (isNamed(element, "initializers"))
            description.initializers = readInitializers(element);
        else if (isNamed(element, "actions"))
            description.actions = readChildren(element, readAction);
        else
            description.clock = readClock(element);
    }
    return description;
}

} // namespace tarrowind
