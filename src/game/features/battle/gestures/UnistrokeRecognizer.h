#pragma once

#include "engine/display/Geometry.h"

#include <optional>
#include <vector>

namespace tarrowind {

using Stroke = std::vector<Point>;

/// A figure to compare strokes with.
struct UnistrokeTemplate {
    /// Throws for fewer than two points.
    explicit UnistrokeTemplate(Stroke figure);

    Stroke originalPoints;
    /// Free of the figure's place, size and turn.
    Stroke points;
};

struct UnistrokeResult {
    const UnistrokeTemplate* bestTemplate;
    /// From 0 to 1; higher is closer.
    double score;
};

/// Measures how closely a stroke follows a template. Both are resampled, turned, scaled to a square and
/// centred, and then compared point by point. The templates must outlive the recognizer.
class UnistrokeRecognizer {
public:
    static constexpr std::size_t NUM_POINTS = 64;
    static constexpr double SQUARE_SIZE = 250;
    static constexpr double HALF_DIAGONAL = 176.7766952966369;
    /// Radians, although they look like degrees: the content's score bands are tuned to this search.
    static constexpr double ANGLE_RANGE = 45;
    static constexpr double ANGLE_PRECISION = 2;
    static constexpr double PHI = 0.6180339887498949;

    explicit UnistrokeRecognizer(std::vector<const UnistrokeTemplate*> templates = {})
        : _templates(std::move(templates))
    {
    }

    void addTemplate(const UnistrokeTemplate& figure) { _templates.push_back(&figure); }
    void removeTemplate(const UnistrokeTemplate& figure) { std::erase(_templates, &figure); }
    void removeAllTemplates() { _templates.clear(); }

    /// Nothing without templates, or for fewer than two points. Of equally close templates the first wins.
    std::optional<UnistrokeResult> recognize(const Stroke& stroke) const;

    static Stroke normalise(const Stroke& stroke);

private:
    static Stroke resample(Stroke points, std::size_t count);
    static Stroke rotateToZero(const Stroke& points);
    static Stroke scaleToSquare(Stroke points, double size);
    static Stroke translateToOrigin(Stroke points);
    static Stroke rotateBy(Stroke points, double angle);
    static double pathLength(const Stroke& points);
    static Point centroid(const Stroke& points);
    static Rect boundingBox(const Stroke& points);
    static double distanceAtAngle(const Stroke& points, const UnistrokeTemplate& figure, double angle);
    static double distanceAtBestAngle(const Stroke& points, const UnistrokeTemplate& figure, double from, double to,
                                      double precision);

    std::vector<const UnistrokeTemplate*> _templates;
};

} // namespace tarrowind
