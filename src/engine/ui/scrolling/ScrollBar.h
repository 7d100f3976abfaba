#pragma once

#include "engine/ui/controls/Button.h"

namespace tarrowind {

/// A vertical track with a thumb that shows a value. Touching the bar brings the thumb to the finger.
class ScrollBar : public Control {
public:
    ScrollBar();

    /// The player has moved the thumb.
    Signal<> changed;

    /// To be given their skins.
    Button& track() { return *_track; }
    Button& thumb() { return *_thumb; }

    double value() const { return _value; }
    void setValue(double value) { change(_value, value); }
    double minimum() const { return _minimum; }
    double maximum() const { return _maximum; }
    void setRange(double minimum, double maximum);
    /// How much is in view at once.
    void setPage(double page) { change(_page, page); }

    /// Around the thumb's way.
    const Insets& padding() const { return _padding; }
    void setPadding(Insets padding) { change(_padding, padding); }

protected:
    /// By default the thumb's length shows the share that is in view.
    virtual void layoutThumb();
    /// Shows the thumb at the size that it has, at the value's place; hides it if there is nothing to scroll.
    void placeThumb();

    void draw() override;

private:
    void onTouch(const TouchEvent& event);

    std::shared_ptr<Button> _track;
    std::shared_ptr<Button> _thumb;
    Insets _padding;
    double _value = 0;
    double _minimum = 0;
    double _maximum = 0;
    double _page = 0;
    /// From the thumb's top to the finger.
    double _grip = 0;
};

} // namespace tarrowind
