#include "asset-builder/movies/Timeline.h"

#include "asset-builder/language/Expression.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace tarrowind::assetbuilder {
namespace {

using Ease = double (*)(double);

const std::map<std::string, Ease> EASES = {
    {"linear", [](double t) { return t; }},
    {"smooth", [](double t) { return t * t * (3 - 2 * t); }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"back", [](double t) { return 1 + (t - 1) * (t - 1) * (2.7 * (t - 1) + 1.7); }},
    {"hold", [](double) { return 0.0; }},
};

/// What a layer can animate, with the value when nothing is said.
const std::map<std::string, double> CHANNELS = {{"x", 0},      {"y", 0},      {"rotation", 0}, {"scale", 1},
                                                {"scaleX", 1}, {"scaleY", 1}, {"alpha", 1}};

template <typename Value>
const Value& lookUp(const std::map<std::string, Value>& map, const std::string& name, const std::string& kind)
{
    const auto found = map.find(name);
    if (found == map.end())
        throw std::runtime_error("unknown " + kind + " '" + name + "'");
    return found->second;
}

/// One value through time.
struct Track {
    struct Key {
        int frame;
        double value;
        /// How the value arrives here.
        Ease ease;
    };

    double rest = 0;
    std::vector<Key> keys;

    double at(int frame) const
    {
        Key from{0, rest, nullptr};
        for (const auto& key : keys) {
            if (key.frame > frame)
                return std::lerp(from.value, key.value,
                                 key.ease(1.0 * (frame - from.frame) / (key.frame - from.frame)));
            from = key;
        }
        return from.value;
    }
};

Placement placedIn(const Placement& parent, const Placement& child)
{
    const double angle = parent.rotation * std::numbers::pi / 180;
    const double x = child.x * parent.scaleX;
    const double y = child.y * parent.scaleY;
    return {.x = parent.x + x * std::cos(angle) - y * std::sin(angle),
            .y = parent.y + x * std::sin(angle) + y * std::cos(angle),
            .rotation = parent.rotation + child.rotation,
            .scaleX = parent.scaleX * child.scaleX,
            .scaleY = parent.scaleY * child.scaleY,
            .alpha = parent.alpha * child.alpha};
}

class TimelineReader {
public:
    Timeline read(const Statement& movie)
    {
        for (const auto& line : movie.children)
            line.blame([&] { readLine(line); });
        turnPosesIntoKeys();

        _timeline.name = movie.value(1);
        _timeline.frameCount = static_cast<int>(movie.number("frames", _lastFrame + 1));
        for (auto& layer : _timeline.layers) {
            for (int frame = 0; frame < _timeline.frameCount; ++frame)
                layer.frames.push_back(placementOf(layer.name, frame, _parents.size()));
        }
        return _timeline;
    }

private:
    /// Values by "layer.channel".
    using Pose = std::map<std::string, double>;

    struct PoseKey {
        int frame;
        Pose pose;
        Ease ease;
    };

    void readLine(const Statement& line)
    {
        if (line.keyword() == "layer") {
            readLayer(line);
        } else if (line.keyword() == "pose") {
            _poses[line.value(1)] = readPose(line);
        } else if (line.keyword() == "key") {
            readKey(line);
        } else if (line.keyword() == "label") {
            _timeline.labels.emplace_back(static_cast<int>(line.number("frame", _cursor)), line.value(1));
        } else {
            throw std::runtime_error("a movie has no '" + line.keyword() + "'");
        }
    }

    void readLayer(const Statement& line)
    {
        const auto name = line.value(1);
        if (!_parents.emplace(name, line.option("parent").value_or("")).second)
            throw std::runtime_error("there are two layers '" + name + "'");
        if (const auto symbol = line.option("symbol").value_or(name); symbol != "none")
            _timeline.layers.push_back({.name = name, .symbol = symbol, .blend = line.option("blend").value_or("")});
        for (const auto& [channel, rest] : CHANNELS)
            _tracks[name + "." + channel].rest = rest;

        int frame = 0;
        Ease ease = EASES.at("linear");
        for (const auto& [key, written] : line.words) {
            const auto value = interpolate(written, *line.scope);
            if (key.empty() && value.starts_with('@')) {
                frame = toWhole(value.substr(1));
                _lastFrame = std::max(_lastFrame, frame);
            } else if (key == "ease") {
                ease = lookUp(EASES, value, "ease");
            } else if (!key.empty() && key != "parent" && key != "symbol" && key != "blend") {
                lookUp(CHANNELS, key, "channel");
                auto& track = _tracks[name + "." + key];
                if (frame == 0)
                    track.rest = toNumber(value);
                else
                    track.keys.push_back({frame, toNumber(value), ease});
            }
        }
    }

    void readKey(const Statement& line)
    {
        const auto ease = line.option("ease").value_or("smooth");
        _cursor += toWhole(line.value(1));
        _lastFrame = std::max(_lastFrame, _cursor);
        _poseKeys.push_back({_cursor, readPose(line), lookUp(EASES, ease, "ease")});
        if (ease == "hold")
            _timeline.cuts.insert(_cursor);
    }

    /// The poses that the line names, with its own values over them.
    Pose readPose(const Statement& line) const
    {
        Pose pose;
        const auto values = line.values();
        for (size_t i = 2; i < values.size(); ++i) {
            for (const auto& [track, value] : lookUp(_poses, values[i], "pose"))
                pose[track] = value;
        }
        for (const auto& word : line.words) {
            if (word.key.empty() || word.key == "ease")
                continue;
            lookUp(_tracks, word.key, "layer or channel");
            pose[word.key] = line.number(word.key, 0);
        }
        return pose;
    }

    /// Whatever one pose moves, the others bring back to rest.
    void turnPosesIntoKeys()
    {
        for (auto& [name, track] : _tracks) {
            if (std::ranges::none_of(_poseKeys, [&](const PoseKey& key) { return key.pose.contains(name); }))
                continue;
            track.keys.clear();
            for (const auto& key : _poseKeys)
                track.keys.push_back({key.frame, key.pose.contains(name) ? key.pose.at(name) : track.rest, key.ease});
        }
    }

    Placement placementOf(const std::string& layer, int frame, size_t depthLeft) const
    {
        if (depthLeft == 0)
            throw std::runtime_error("layer '" + layer + "' is its own parent");
        const auto& parent = lookUp(_parents, layer, "layer");
        const auto value = [&](const char* channel) { return _tracks.at(layer + channel).at(frame); };
        const Placement own{.x = value(".x"),
                            .y = value(".y"),
                            .rotation = value(".rotation"),
                            .scaleX = value(".scale") * value(".scaleX"),
                            .scaleY = value(".scale") * value(".scaleY"),
                            .alpha = std::clamp(value(".alpha"), 0.0, 1.0)};
        return parent.empty() ? own : placedIn(placementOf(parent, frame, depthLeft - 1), own);
    }

    Timeline _timeline;
    std::map<std::string, std::string> _parents;
    std::map<std::string, Track> _tracks;
    std::map<std::string, Pose> _poses;
    std::vector<PoseKey> _poseKeys;
    int _cursor = 0;
    int _lastFrame = 0;
};

bool tweensStraight(std::span<const Placement> frames)
{
    /// How far a tween may stray before anyone would see it.
    constexpr std::pair<double Placement::*, double> TOLERANCES[] = {
        {&Placement::x, 0.5},        {&Placement::y, 0.5},        {&Placement::rotation, 1},
        {&Placement::scaleX, 0.008}, {&Placement::scaleY, 0.008}, {&Placement::alpha, 0.02}};

    for (size_t i = 1; i + 1 < frames.size(); ++i) {
        const double share = static_cast<double>(i) / static_cast<double>(frames.size() - 1);
        for (const auto& [channel, tolerance] : TOLERANCES) {
            if (std::abs(std::lerp(frames.front().*channel, frames.back().*channel, share) - frames[i].*channel) >
                tolerance)
                return false;
        }
    }
    return true;
}

} // namespace

std::vector<int> Timeline::Layer::keyframes() const
{
    std::vector<int> keys = {0};
    for (int end = 1; end < std::ssize(frames); ++end) {
        const bool isLast = end + 1 == std::ssize(frames);
        if (isLast || !tweensStraight(std::span(frames).subspan(keys.back(), end + 2 - keys.back())))
            keys.push_back(end);
    }
    return keys;
}

Timeline readTimeline(const Statement& movie)
{
    return movie.blame([&] { return TimelineReader().read(movie); });
}

} // namespace tarrowind::assetbuilder
