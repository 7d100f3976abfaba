#pragma once

#include "engine/display/Geometry.h"
#include "engine/render/Bitmap.h"
#include "engine/text/TextFormat.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace tarrowind {

/// How lines are set.
struct ParagraphStyle {
    /// The width that lines are aligned in. Without one it is the widest line's.
    std::optional<double> width;
    bool wordWrap = false;
    TextAlign align = TextAlign::Left;
    /// Extra space between lines; may be negative.
    double leading = 0;

    friend bool operator==(const ParagraphStyle&, const ParagraphStyle&) = default;
};

/// Runs of text shaped and broken into lines, in points. Measuring draws nothing, and gives the same
/// result at every window size. A line is 1.2 times as high as its largest font's size.
class TextLayout {
public:
    /// The text's pixels, and the points that they cover. Glyphs may reach outside the measured size.
    struct Picture {
        Bitmap bitmap;
        Point origin;
        double scale = 1;
    };

    TextLayout(const std::vector<TextRun>& runs, const ParagraphStyle& style);
    ~TextLayout();

    /// The widest line's width, rounded up.
    double width() const { return _width; }
    /// An empty text is one line high.
    double height() const { return _height; }
    int numLines() const;
    /// From the top to the first line's baseline.
    double baseline() const;

    /// The caret (of no width) before the given byte of the runs' joined text.
    Rect caretBounds(std::size_t byteIndex) const;
    /// The caret position nearest to `point`, never inside a character.
    std::size_t caretIndexAt(Point point) const;

    /// What the glyphs cover, in points. The marks above and below some scripts' letters reach outside the
    /// measured size.
    Rect inkBounds() const;

    /// `scale` is in pixels per point; it is lowered for a text that would not fit in a texture.
    Picture rasterize(double scale) const;

    /// How many times any text has been rasterised.
    static std::size_t rasterizationCount();

private:
    struct Line;
    struct Shaped;

    void placeLines(const ParagraphStyle& style);

    std::unique_ptr<Shaped> _shaped;
    double _width = 0;
    double _height = 0;
};

} // namespace tarrowind
