#pragma once

#include <optional>

namespace tarrowind {

/// Whether the player may scroll: when there is more than fits, always, or never. Code always may.
enum class ScrollPolicy { Auto, On, Off };

/// The motion of a scroller in one direction: dragging, throwing, springing back and timed scrolling.
class ScrollAxis {
public:
    ScrollPolicy policy = ScrollPolicy::Auto;
    bool isElastic = true;
    bool snapsToPages = false;
    /// Without one, a page is as long as the view.
    std::optional<double> pageLength;

    double position() const { return _position; }
    double maximum() const { return _maximum; }
    bool isMovable() const;
    bool isDragged() const { return _drag.has_value(); }
    bool isGliding() const { return _glide.has_value(); }

    int pageIndex() const;
    int pageCount() const;
    double positionOfPage(int index) const;

    /// Brings a resting position within the new range.
    void setRange(double viewLength, double contentLength);
    /// Within the range; at once for a time of 0.
    void moveTo(double position, double seconds);

    /// `finger` is its place along the axis, and `time` is in seconds.
    void beginDrag(double finger, double time);
    void drag(double finger, double time);
    void release(double time);
    /// Glides back from beyond an edge, or to the nearest page.
    void settle();
    void stop();

    void advance(double seconds);

private:
    struct Drag {
        double startFinger;
        double startPosition;
        int startPage;
        double finger;
        double time;
        /// Of the position, in points a second.
        double velocity = 0;
    };

    struct Glide {
        double from;
        double to;
        double seconds;
        double elapsed = 0;
    };

    double clamped(double position) const;
    double actualPageLength() const;
    int pageAt(double position) const;
    int pageAfterThrow(double velocity, int startPage) const;

    double _position = 0;
    double _maximum = 0;
    double _viewLength = 0;
    std::optional<Drag> _drag;
    std::optional<Glide> _glide;
};

} // namespace tarrowind
