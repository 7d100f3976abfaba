/*
 * Scores a stroke by its average distance from a template after both have gone through the same
 * normalise(). Templates are normalised once, when constructed, and a stroke on each recognize()
 * call. Both then have NUM_POINTS points around the origin, which lets distanceAtAngle() pair them
 * by index. distanceAtBestAngle() tries several turns of the stroke and keeps the closest it
 * finds.
 */
#include "game/features/battle/gestures/UnistrokeRecognizer.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tarrowind {

UnistrokeTemplate::UnistrokeTemplate(Stroke figure) : originalPoints(std::move(figure))
{
    if (originalPoints.size() < 2)
        throw std::invalid_argument("Gesture template needs at least 2 points");
    points = UnistrokeRecognizer::normalise(originalPoints);
}

std::optional<UnistrokeResult> UnistrokeRecognizer::recognize(const Stroke& stroke) const
{
    if (_templates.empty() || stroke.size() < 2)
        return std::nullopt;

    // A stroke with no length, width or height gives NaN, which is never the smaller: it scores 0.
    const auto points = normalise(stroke);
    // The first template stands in until a closer one is found, so bestTemplate is set even when
    // no distance is usable.
    const auto* best = _templates.front();
    double bestDistance = INFINITE;
    for (const auto* figure : _templates) {
        const double found = distanceAtBestAngle(points, *figure, -ANGLE_RANGE, ANGLE_RANGE, ANGLE_PRECISION);
        if (found < bestDistance) {
            bestDistance = found;
            best = figure;
        }
    }
    // An average distance of 0 scores 1 and one of HALF_DIAGONAL or more scores 0. A distance of
    // 35.36 gives 1 - 0.2 = 0.8. If bestDistance is still infinite, the clamp makes it 0.
    return UnistrokeResult{best, std::clamp(1 - bestDistance / HALF_DIAGONAL, 0.0, 1.0)};
}

// The order matters: the bounding box depends on the turn, so turning comes before scaling, and
// scaling moves the centre, so centring comes last.
Stroke UnistrokeRecognizer::normalise(const Stroke& stroke)
{
    return translateToOrigin(scaleToSquare(rotateToZero(resample(stroke, NUM_POINTS)), SQUARE_SIZE));
}

// Spaces count points evenly along the path, so drawing speed doesn't matter. With 64 points there
// are 63 intervals: a path of 630 gets a point every 10. count must be at least 2.
Stroke UnistrokeRecognizer::resample(Stroke points, std::size_t count)
{
    const double interval = pathLength(points) / static_cast<double>(count - 1);
    Stroke result{points.front()};
    double walked = 0;
    for (std::size_t i = 1; i < points.size() && result.size() < count;) {
        Point& from = points[i - 1];
        const double step = distance(from, points[i]);
        if (walked + step >= interval) {
            // The new point overwrites the segment's start and i stays put, so one long segment
            // can yield several points. With an interval of 10, 4 already walked and a step of 12,
            // it lies (10 - 4) / 12 = half way along.
            from = from + (points[i] - from) * ((interval - walked) / step);
            result.push_back(from);
            walked = 0;
        } else {
            walked += step;
            ++i;
        }
    }
    // The last interval may fall a rounding error short.
    result.resize(count, points.back());
    return result;
}

// Turns the stroke until its centre lies in the positive x direction from its first point. If the
// centre was at (0, 10) from the start, the angle is 90 degrees and the stroke turns by -90.
Stroke UnistrokeRecognizer::rotateToZero(const Stroke& points)
{
    const Point toCentre = centroid(points) - points.front();
    return rotateBy(points, -std::atan2(toCentre.y, toCentre.x));
}

Stroke UnistrokeRecognizer::scaleToSquare(Stroke points, double size)
{
    const Rect box = boundingBox(points);
    for (auto& point : points)
        point = {point.x * size / box.width, point.y * size / box.height};
    return points;
}

Stroke UnistrokeRecognizer::translateToOrigin(Stroke points)
{
    const Point centre = centroid(points);
    for (auto& point : points)
        point = point - centre;
    return points;
}

// Turns about the centroid, which therefore stays where it is.
Stroke UnistrokeRecognizer::rotateBy(Stroke points, double angle)
{
    const Point centre = centroid(points);
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    for (auto& point : points) {
        const Point arm = point - centre;
        point = Point{arm.x * cosine - arm.y * sine, arm.x * sine + arm.y * cosine} + centre;
    }
    return points;
}

double UnistrokeRecognizer::pathLength(const Stroke& points)
{
    double length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += distance(points[i - 1], points[i]);
    return length;
}

// Needs at least one point, since it divides by their number.
Point UnistrokeRecognizer::centroid(const Stroke& points)
{
    Point sum;
    for (const Point point : points)
        sum = sum + point;
    const auto count = static_cast<double>(points.size());
    return {sum.x / count, sum.y / count};
}

Rect UnistrokeRecognizer::boundingBox(const Stroke& points)
{
    Point least{INFINITE, INFINITE};
    Point most{-INFINITE, -INFINITE};
    for (const Point point : points) {
        least = {std::min(least.x, point.x), std::min(least.y, point.y)};
        most = {std::max(most.x, point.x), std::max(most.y, point.y)};
    }
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

// Points are paired by their order in the stroke, so the direction of drawing counts. The template
// must have at least as many points as the stroke.
double UnistrokeRecognizer::distanceAtAngle(const Stroke& points, const UnistrokeTemplate& figure, double angle)
{
    const auto turned = rotateBy(points, angle);
    double sum = 0;
    for (std::size_t i = 0; i < turned.size(); ++i)
        sum += distance(turned[i], figure.points[i]);
    return sum / static_cast<double>(turned.size());
}

// Narrows the range around the smaller of two probes. From -45 to 45 they start at about -10.6 and
// 10.6. A round keeps 0.618 of the range, and PHI places the surviving probe where the next round
// needs it, so only one new distance is computed. Eight rounds bring 90 below 2. With several dips
// in the range, it may settle in one that is not the deepest.
double UnistrokeRecognizer::distanceAtBestAngle(const Stroke& points, const UnistrokeTemplate& figure, double from,
                                                double to, double precision)
{
    struct Probe {
        double angle;
        double distance;
    };
    const auto probeNear = [&](double near, double far) {
        const double angle = PHI * near + (1 - PHI) * far;
        return Probe{angle, distanceAtAngle(points, figure, angle)};
    };

    // A golden-section search.
    Probe low = probeNear(from, to);
    Probe high = probeNear(to, from);
    while (std::abs(to - from) > precision) {
        if (low.distance < high.distance) {
            to = high.angle;
            high = low;
            low = probeNear(from, to);
        } else {
            from = low.angle;
            low = high;
            high = probeNear(to, from);
        }
    }
    return std::min(low.distance, high.distance);
}

} // namespace tarrowind
