#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Skin.h"
#include "engine/ui/TapTracker.h"
#include "engine/ui/controls/TextRenderer.h"

namespace tarrowind {

/// Where a button's icon stands beside its label. A manual one is placed by its offset alone.
enum class IconPosition { Left, Right, Top, Bottom, Manual };

/// A skin for each state, with an icon and a label centred on it:
///
///     button->onTriggered.add(*this, [this] { close(); });
///
/// It is as large as its default skin, or as its label and icon need. Children of its own are drawn over
/// the skin, left where they are put, and take no touches apart from the button.
class Button : public Control {
public:
    Button();

    /// A tap.
    Signal<> onTriggered;
    /// `isDown()` has changed.
    Signal<> pressedChanged;

    bool isDown() const { return _taps.isPressed(); }

    /// Any display object; it is stretched to the button. A state without a skin shows the default one.
    void setDefaultSkin(std::shared_ptr<DisplayObject> skin) { setSkin(_defaultSkin, std::move(skin)); }
    void setDownSkin(std::shared_ptr<DisplayObject> skin) { setSkin(_downSkin, std::move(skin)); }
    void setDisabledSkin(std::shared_ptr<DisplayObject> skin) { setSkin(_disabledSkin, std::move(skin)); }
    const std::shared_ptr<DisplayObject>& defaultSkin() const { return _defaultSkin.object(); }
    const std::shared_ptr<DisplayObject>& downSkin() const { return _downSkin.object(); }
    const std::shared_ptr<DisplayObject>& disabledSkin() const { return _disabledSkin.object(); }
    /// Shrinks or swells the skin about its centre while the button is down.
    void setScaleWhenDown(double scale) { change(_scaleWhenDown, scale); }

    const std::string& label() const { return _label; }
    void setLabel(std::string label) { change(_label, std::move(label)); }
    void setLabelFactory(TextRendererFactory factory) { setFactory(_labelFactory, std::move(factory)); }
    void setDisabledLabelFactory(TextRendererFactory factory) { setFactory(_disabledLabelFactory, std::move(factory)); }
    void setLabelOffset(double x, double y) { change(_labelOffset, Point{x, y}); }
    /// A drop shadow, for instance.
    void setLabelFilter(std::shared_ptr<Filter> filter) { change(_labelFilter, std::move(filter)); }
    void setWordWrap(bool wrap) { change(_wordWrap, wrap); }

    const std::shared_ptr<DisplayObject>& defaultIcon() const { return _defaultIcon; }
    void setDefaultIcon(std::shared_ptr<DisplayObject> icon) { change(_defaultIcon, std::move(icon)); }
    void setIconPosition(IconPosition position) { change(_iconPosition, position); }
    void setIconOffset(double x, double y) { change(_iconOffset, Point{x, y}); }
    /// Between the icon and the label.
    void setGap(double gap) { change(_gap, gap); }

    /// Of the icon and the label together.
    void setHorizontalAlign(HorizontalAlign align) { change(_horizontalAlign, align); }
    void setVerticalAlign(VerticalAlign align) { change(_verticalAlign, align); }
    void setPadding(Insets padding) { change(_padding, padding); }
    void setPadding(double padding) { setPadding(Insets::all(padding)); }

    /// A smaller button takes touches in a box of this size about its centre.
    void setMinTouchSize(double width, double height) { _minTouchSize = {width, height}; }

    void setEnabled(bool enabled) override;
    DisplayObject* hitTest(Point local) override;

protected:
    /// What a tap does: dispatches `onTriggered`.
    virtual void trigger();

    // The look of the present state.
    virtual Skin& currentSkin();
    virtual std::shared_ptr<DisplayObject> currentIcon() const { return _defaultIcon; }
    virtual const TextRendererFactory& currentLabelFactory() const;

    void setSkin(Skin& slot, std::shared_ptr<DisplayObject> skin);
    void setFactory(TextRendererFactory& slot, TextRendererFactory factory);

    void draw() override;
    void onDispose() override;

private:
    void show(std::shared_ptr<DisplayObject>& shown, std::shared_ptr<DisplayObject> wanted, int index);
    void updateLabel();
    bool isIconBeside(Direction direction) const;
    Size measureLabel(Size icon);
    Size joinedSize(Size icon, Size label) const;
    void placeContent(Size icon, Size label);

    TapTracker _taps{*this};
    Skin _defaultSkin;
    Skin _downSkin;
    Skin _disabledSkin;
    std::shared_ptr<DisplayObject> _defaultIcon;
    std::shared_ptr<DisplayObject> _shownSkin;
    std::shared_ptr<DisplayObject> _shownIcon;

    std::string _label;
    TextRendererFactory _labelFactory;
    TextRendererFactory _disabledLabelFactory;
    /// The factory that made `_labelRenderer`; null when it must be made anew.
    const TextRendererFactory* _usedFactory = nullptr;
    std::shared_ptr<TextRenderer> _labelRenderer;
    std::shared_ptr<Filter> _labelFilter;

    Point _labelOffset;
    Point _iconOffset;
    Insets _padding;
    Size _minTouchSize;
    double _gap = 0;
    double _scaleWhenDown = 1;
    IconPosition _iconPosition = IconPosition::Left;
    HorizontalAlign _horizontalAlign = HorizontalAlign::Center;
    VerticalAlign _verticalAlign = VerticalAlign::Middle;
    bool _wordWrap = false;
};

} // namespace tarrowind
