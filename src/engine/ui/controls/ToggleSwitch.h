#pragma once

#include "engine/ui/controls/Button.h"

namespace tarrowind {

/// An on/off switch: a thumb that a tap or a drag slides along a track, to the right for on.
class ToggleSwitch : public Control {
public:
    ToggleSwitch();

    /// The state has really changed, by the player or by code.
    Signal<> changed;

    bool isSelected() const { return _selected; }
    void setSelected(bool selected);

    /// To be given its skins and label.
    Button& thumb() { return *_thumb; }
    /// The on track shows to the left of the thumb's centre and the off track to its right. The switch is
    /// as large as the larger of them, and at least two thumbs wide.
    void setOnTrackSkin(std::shared_ptr<DisplayObject> skin);
    void setOffTrackSkin(std::shared_ptr<DisplayObject> skin);

protected:
    void draw() override;
    void onDeparture() override;

private:
    void onTouch(const TouchEvent& event);
    void slideToRest();
    double travel() const;

    TapTracker _taps{*this};
    std::shared_ptr<Button> _thumb;
    Skin _onTrack;
    Skin _offTrack;
    /// From 0 (off) to 1 (on).
    double _thumbPlace = 0;
    std::optional<int> _touchId;
    double _touchStartX = 0;
    Scope _slide{*this};
    bool _dragged = false;
    bool _selected = false;
};

} // namespace tarrowind
