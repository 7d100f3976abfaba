/*
 * Extends the bar's drawing with two optional parts, which are placed anew on each draw from the
 * bar's current bounds.
 */
#include "game/ui/controls/ProgressBarPlus.h"

namespace tarrowind {

void ProgressBarPlus::draw()
{
    ProgressBar::draw();

    if (_fillBG && fillSkin()) {
        // Inserted at the fill's own index, which puts it directly beneath the fill; a negative
        // index becomes 0.
        if (!_fillBG->parent())
            addChildAt(_fillBG, std::max(0, getChildIndex(*fillSkin())));
        const Rect track = trackBounds();
        _fillBG->setPosition(track.x, track.y);
        _fillBG->setSize(track.width, track.height);
    }

    if (_progressMarker) {
        addChild(_progressMarker);
        const Rect fill = fillBounds();
        // A horizontal fill 120 wide in a bar 20 high puts a marker 10 high at (120, 5), before
        // the offset.
        const Point end = direction() == Direction::Horizontal
                              ? Point{fill.width, (actualHeight() - _progressMarker->height()) / 2}
                              : Point{(actualWidth() - fill.width) / 2, fill.height};
        _progressMarker->setPosition(end + _markerOffset);
    }
}

void ProgressBarPlus::replace(std::shared_ptr<DisplayObject>& part, std::shared_ptr<DisplayObject> replacement)
{
    // The copy keeps the old part alive until it is removed. Setting the same part again removes
    // nothing.
    if (const auto former = part; change(part, std::move(replacement)) && former)
        removeChild(*former);
}

} // namespace tarrowind
