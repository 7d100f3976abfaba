/*
 * Turns a value and its range into a ratio and sizes the fill skin to that share of the padded
 * track. The value is stored as given and clamped on reading, so value and limits can be set in
 * any order.
 */
#include "engine/ui/controls/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

double ProgressBar::value() const
{
    // NaN counts as the minimum, and so does any value when the maximum lies below the minimum.
    return std::isnan(_value) ? _minimum : std::max(_minimum, std::min(_value, _maximum));
}

double ProgressBar::ratio() const
{
    return _maximum > _minimum ? (value() - _minimum) / (_maximum - _minimum) : 0;
}

void ProgressBar::setBackgroundSkin(std::shared_ptr<DisplayObject> skin)
{
    if (_background.setAsChild(*this, std::move(skin), 0))
        invalidate();
}

void ProgressBar::setFillSkin(std::shared_ptr<DisplayObject> skin)
{
    // A background set later goes in at 0, beneath the fill.
    if (_fill.setAsChild(*this, std::move(skin), _background ? 1 : 0))
        invalidate();
}

Rect ProgressBar::fillBounds() const
{
    Rect fill = trackBounds();
    if (_direction == Direction::Horizontal) {
        fill.width *= ratio();
    } else {
        // Moved down by the empty part: at ratio 0.25 a track 100 high leaves 75 above a fill of
        // 25.
        fill.y += fill.height * (1 - ratio());
        fill.height *= ratio();
    }
    return fill;
}

void ProgressBar::draw()
{
    const Size background = _background.naturalSize();
    const Size full = _fill.originalSize();
    setMeasuredSize(std::max(background.width, full.width + _padding.total().width),
                    std::max(background.height, full.height + _padding.total().height));

    _background.fit(localBounds());
    if (const auto fill = fillSkin()) {
        const Rect box = fillBounds();
        fill->setVisible(!box.isEmpty());
        fill->setPosition(box.x, box.y);
        fill->setSize(box.width, box.height);
    }
}

} // namespace tarrowind
