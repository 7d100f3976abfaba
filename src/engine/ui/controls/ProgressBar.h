#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Skin.h"

namespace tarrowind {

/// A fill that covers the value's share of a track, from the left or from the bottom. The range is 0 to 1 at first.
class ProgressBar : public Control {
public:
    /// Held within the range, whichever is set first.
    double value() const;
    void setValue(double value) { change(_value, value); }
    double minimum() const { return _minimum; }
    void setMinimum(double minimum) { change(_minimum, minimum); }
    double maximum() const { return _maximum; }
    void setMaximum(double maximum) { change(_maximum, maximum); }
    /// From 0 to 1; 0 for an empty range.
    double ratio() const;

    Direction direction() const { return _direction; }
    void setDirection(Direction direction) { change(_direction, direction); }

    /// Around the track.
    const Insets& padding() const { return _padding; }
    void setPadding(Insets padding) { change(_padding, padding); }
    void setPadding(double padding) { setPadding(Insets::all(padding)); }

    const std::shared_ptr<DisplayObject>& backgroundSkin() const { return _background.object(); }
    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);
    /// Sized through its `setWidth()` and `setHeight()`, and hidden while it has no length.
    const std::shared_ptr<DisplayObject>& fillSkin() const { return _fill.object(); }
    void setFillSkin(std::shared_ptr<DisplayObject> skin);

protected:
    Rect trackBounds() const { return _padding.inside(actualSize()); }
    Rect fillBounds() const;

    void draw() override;

private:
    Skin _background;
    Skin _fill;
    Insets _padding;
    double _value = 0;
    double _minimum = 0;
    double _maximum = 1;
    Direction _direction = Direction::Horizontal;
};

} // namespace tarrowind
