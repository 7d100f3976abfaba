#pragma once

#include "base/Numbers.h"
#include "engine/display/Container.h"
#include "engine/ui/layout/Alignment.h"
#include "engine/ui/layout/LayoutData.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace tarrowind {

/// Base of the controls: a container with a size of its own, whose changes are collected and
/// carried out by `draw()` in the frame's one layout pass. Setters work at any time.
///
/// The first arrival on the stage runs `initialize()` and then the theme. The size is the one that
/// the parent's layout assigns, else the explicit one, else the measured one. Moving or scaling a
/// control asks for no layout, so that it can be animated.
class Control : public Container {
public:
    Control();
    ~Control() override;

    /// Once, at the end of the first layout pass on the stage, when stage positions are final.
    Signal<> creationComplete;
    /// At the end of each layout pass that has drawn the control, after `creationComplete`, when every size and
    /// stage position is final. What its listeners change is laid out in the same pass.
    Signal<> laidOut;
    /// The size has really changed.
    Signal<> resized;
    /// The first step of disposal.
    Signal<> disposing;

    /// Scaled, like any object's. A measured size is known after `validate()`.
    double width() const override;
    double height() const override;
    /// Before scaling. NaN leaves the dimension to measurement.
    void setWidth(double width) override;
    void setHeight(double height) override;
    double explicitWidth() const { return _explicitSize.width; }
    double explicitHeight() const { return _explicitSize.height; }

    /// The size in the control's own space.
    double actualWidth() const { return _actualSize.width; }
    double actualHeight() const { return _actualSize.height; }
    Size actualSize() const { return _actualSize; }

    /// Limits on a measured or assigned size.
    void setMinWidth(double width);
    void setMinHeight(double height);
    void setMaxWidth(double width);
    void setMaxHeight(double height);

    /// A disabled control blocks touches for its whole subtree.
    bool isEnabled() const { return _enabled; }
    virtual void setEnabled(bool enabled);

    /// Makes the whole box take touches, also where no child covers it.
    void setCatchesTouches(bool catches) { _catchesTouches = catches; }

    /// The theme chooses a look by the control's exact class and these names.
    void addStyleName(std::string name);
    bool hasStyleName(std::string_view name) const;
    /// The class that the theme knows this control by.
    virtual const std::type_info& styleClass() const { return typeid(*this); }

    bool isInitialized() const { return _initialized; }
    bool isCreated() const { return _created; }
    bool isInvalid() const { return _invalid; }

    /// Asks for a `draw()` in the next layout pass.
    void invalidate();
    /// Initialises and draws now if need be, so that the size can be read; also off the stage. A class
    /// that has subclasses validates only its children in its constructor, or their hooks are missed.
    void validate();

    // For layouts, in the control's own space.

    /// The size that the control would have if its parent assigned none.
    Size preferredSize() const;
    /// NaN withdraws the assignment, as leaving the parent does.
    void assignLength(Direction direction, double length);
    void assignSize(Size size);
    Size assignedSize() const { return _assignedSize; }
    /// Tells the object's parent, if that is a control, that the object's size or wishes have changed.
    static void notifyParentOf(const DisplayObject& object);

    Rect boundsIn(const DisplayObject* space) const override;
    DisplayObject* hitTest(Point local) override;

protected:
    /// Once, before the first `draw()`: where a control makes its children.
    virtual void initialize() {}
    /// Applies changed properties, measures with `setMeasuredSize()` and places the children.
    virtual void draw() {}
    /// A child's size or layout data has changed. Invalidates, unless `draw()` itself is the cause.
    virtual void onChildLayoutChanged();

    /// Stores a property and invalidates, unless it is unchanged. Tells whether it changed.
    template <class T>
    bool change(T& field, T value)
    {
        if (field == value)
            return false;
        field = std::move(value);
        invalidate();
        return true;
    }
    bool change(double& field, double value);

    /// What the content needs. Takes effect in the dimensions that are not fixed.
    void setMeasuredSize(double width, double height);
    /// The assigned or explicit size; NaN in a dimension that is left to measurement.
    Size fixedSize() const;
    Size minSize() const { return _minSize; }
    Size maxSize() const { return _maxSize; }

    /// For a `draw()` that subclasses wrap: what they changed before `beginArranging()` needs no second
    /// draw, and what they change in the children after `endArranging()` does.
    void beginArranging();
    void endArranging() { _arranging = false; }

    Rect localBounds() const override { return {0, 0, _actualSize.width, _actualSize.height}; }
    void onArrival() override;
    void onChildRemoved(DisplayObject& child) override;
    void onDispose() override;

private:
    friend class LayoutQueue;

    void initializeOnce();
    void setSizeRule(double& field, double value);
    void updateActualSize(Size formerPreferredSize);
    double limited(Direction direction, double length) const;

    Size _explicitSize{NaN, NaN};
    Size _assignedSize{NaN, NaN};
    Size _measuredSize;
    Size _actualSize;
    Size _minSize;
    Size _maxSize{INFINITE, INFINITE};
    std::vector<std::string> _styleNames;
    bool _enabled = true;
    bool _catchesTouches = false;
    bool _initialized = false;
    bool _themed = false;
    bool _created = false;
    bool _invalid = true;
    bool _queued = false;
    bool _awaitsLaidOut = false;
    bool _validating = false;
    bool _arranging = false;
};

} // namespace tarrowind
