/*
 * Holds the functions that expressions can call, and the conversions between texts and numbers
 * that they share with the evaluator. callFunction finds the function by name and passes it a
 * Call, which reads each argument as text, number, angle or colour when asked and throws if it is
 * missing or malformed. Results are texts again, numbers among them written by toText, so one call
 * can serve as the argument of another.
 */
#include "asset-builder/language/Functions.h"

#include "asset-builder/language/Color.h"
#include "rules/GesturePatterns.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace tarrowind::assetbuilder {
namespace {

/// The arguments of one call, read as whatever the function needs.
struct Call {
    const Arguments& arguments;
    const Variables& scope;

    // The other readers go through this check, so no function needs to count its arguments first.
    const std::string& text(size_t index) const
    {
        if (index >= arguments.size())
            throw std::runtime_error("an argument is missing");
        return arguments[index];
    }
    double number(size_t index) const { return toNumber(text(index)); }
    double radians(size_t index) const { return number(index) * std::numbers::pi / 180; }
    Color color(size_t index) const { return Color::parse(scope.constantOr(text(index))); }
};

/// From 0 up to 1, and always the same for the same seeds.
double seededRandom(const Arguments& seeds)
{
    uint64_t hash = 14695981039346656037ULL;
    for (const auto& seed : seeds) {
        // The comma ends each seed, so that the seeds 1 and 23 give another hash than 12 and 3.
        for (const unsigned char byte : seed + ",")
            hash = (hash ^ byte) * 1099511628211ULL;
    }
    // The result uses only the top 16 bits, so these rounds fold the upper half into the lower and
    // multiply the differences back up. The largest result is 65535 / 65536, which stays below 1.
    for (int round = 0; round < 2; ++round)
        hash = (hash ^ (hash >> 32)) * 0x9E3779B97F4A7C15ULL;
    return static_cast<double>(hash >> 48) / 65536;
}

std::string pick(const Call& call)
{
    const auto choices = static_cast<double>(call.arguments.size() - 1);
    // The first argument is the seed and the rest are the choices. With three choices and a random
    // number of 0.5, 1.5 is cut to 1 and the second choice is taken. As the random number stays
    // below 1, the index stays within the arguments; a seed without choices fails as a missing
    // argument.
    return call.text(1 + static_cast<size_t>(seededRandom({call.text(0)}) * choices));
}

std::string withAlpha(const Call& call)
{
    auto color = call.color(0);
    color.alpha = call.number(1);
    return color.text();
}

std::string valueOr(const Call& call)
{
    // The first argument is the name of a variable, so a sheet gives it in quotes; without them
    // the variable's value would arrive here. An empty value counts as none.
    const auto* value = call.scope.find(call.text(0));
    return value && !value->empty() ? *value : call.text(1);
}

std::string piece(const Call& call)
{
    const auto pieces = split(call.text(0), call.text(1).at(0));
    const auto index = static_cast<size_t>(toWhole(call.text(2)));
    // A negative index turns into a huge one by the cast, so it gives an empty text just as an
    // index past the end does.
    return index < pieces.size() ? pieces[index] : "";
}

/// The point at a share of a gesture's length, measured from the middle of the figure.
rules::GesturePoint alongGesture(const Call& call)
{
    const auto pattern = std::ranges::find(rules::GESTURE_PATTERNS, call.text(0), &rules::GesturePattern::id);
    if (pattern == rules::GESTURE_PATTERNS.end())
        throw std::runtime_error("unknown gesture " + call.text(0));
    const auto points = pattern->points;
    const auto stretch = [&](size_t i) {
        return std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    };

    // First the share of the whole length, then whole stretches are taken off until the rest lies
    // within one. With stretches of 3 and 5 and a share of 0.5, distance starts at 4, the first
    // stretch leaves 1, and the point lies at 1 / 5 of the second.
    double distance = 0;
    for (size_t i = 1; i < points.size(); ++i)
        distance += stretch(i) * call.number(1);
    size_t end = 1;
    // The walk stops at the last stretch even if rounding leaves a little more, so `end` is always
    // a valid point.
    for (; end + 1 < points.size() && distance > stretch(end); ++end)
        distance -= stretch(end);

    const auto coordinate = [&](double rules::GesturePoint::*axis) {
        const auto [least, most] = std::ranges::minmax(points, {}, axis);
        // The middle is that of the bounds, not the mean of the points: with x from 10 to 30, 20
        // is taken off.
        return std::lerp(points[end - 1].*axis, points[end].*axis, distance / stretch(end)) -
               std::midpoint(least.*axis, most.*axis);
    };
    return {coordinate(&rules::GesturePoint::x), coordinate(&rules::GesturePoint::y)};
}

std::string gesturePath(const Call& call)
{
    constexpr int STEPS = 240;
    std::string path = "M";
    for (int step = 0; step <= STEPS; ++step) {
        // The share is passed as text, as a sheet would pass it, and so is rounded to four places:
        // step 1 is 0.0042. The steps include both 0 and 240, so the path has both ends of the
        // gesture.
        const auto point = alongGesture({{call.text(0), toText(static_cast<double>(step) / STEPS)}, call.scope});
        path += toText(point.x) + " " + toText(point.y) + " ";
    }
    return path;
}

// Angles are in degrees, so sin(30) is 0.5. Functions that answer yes or no give 1 or 0, as isTrue
// reads them.
const std::map<std::string, std::string (*)(const Call&)> FUNCTIONS = {
    {"min", [](const Call& c) { return toText(std::min(c.number(0), c.number(1))); }},
    {"max", [](const Call& c) { return toText(std::max(c.number(0), c.number(1))); }},
    {"abs", [](const Call& c) { return toText(std::abs(c.number(0))); }},
    {"floor", [](const Call& c) { return toText(std::floor(c.number(0))); }},
    {"sin", [](const Call& c) { return toText(std::sin(c.radians(0))); }},
    {"cos", [](const Call& c) { return toText(std::cos(c.radians(0))); }},
    {"random", [](const Call& c) { return toText(seededRandom(c.arguments)); }},
    {"pick", pick},
    {"light", [](const Call& c) { return c.color(0).lighter(c.number(1)).text(); }},
    {"dark", [](const Call& c) { return c.color(0).darker(c.number(1)).text(); }},
    {"mix", [](const Call& c) { return c.color(0).mixedWith(c.color(1), c.number(2)).text(); }},
    {"fade", withAlpha},
    {"valueOr", valueOr},
    {"piece", piece},
    {"contains", [](const Call& c) { return toText(c.text(0).find(c.text(1)) != std::string::npos); }},
    {"gestureX", [](const Call& c) { return toText(alongGesture(c).x); }},
    {"gestureY", [](const Call& c) { return toText(alongGesture(c).y); }},
    {"gesturePath", gesturePath},
};

} // namespace

double toNumber(std::string_view text)
{
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: 12px, an empty text and a leading blank are refused.
    // from_chars also reads inf and nan, which the last test turns away.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number))
        throw std::runtime_error("'" + std::string(text) + "' is not a number");
    return number;
}

int toWhole(std::string_view text)
{
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(toNumber(text)));
}

std::string toText(double number)
{
    constexpr double PRECISION = 10000;
    // The evaluator divides without looking at the divisor; the infinity or NaN that comes of a
    // zero is caught here, when the result is written.
    if (!std::isfinite(number))
        throw std::runtime_error("division by zero");
    const double rounded = std::round(number * PRECISION) / PRECISION + 0.0; // Adding zero turns -0 into 0.
    char digits[320];
    return {digits, std::to_chars(digits, std::end(digits), rounded, std::chars_format::fixed).ptr};
}

bool isTrue(std::string_view text)
{
    // This compares texts, so a written 0.0 is true, while a computed zero has become 0 and is
    // false.
    return !text.empty() && text != "0" && text != "false";
}

Arguments split(std::string_view text, char separator)
{
    // There is always one piece more than there are separators: a,,b gives three with an empty one
    // in the middle, and an empty text gives one empty piece.
    Arguments pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::optional<std::string> callFunction(const std::string& name, const Arguments& arguments, const Variables& scope)
{
    const auto function = FUNCTIONS.find(name);
    // An unknown name is no error yet, as the evaluator may still find it elsewhere; errors within
    // a known function are thrown.
    if (function == FUNCTIONS.end())
        return std::nullopt;
    return function->second({arguments, scope});
}

} // namespace tarrowind::assetbuilder
