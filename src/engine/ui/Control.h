#pragma once

#include "base/Numbers.h"
#include "engine/display/Container.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarrowind {

struct LayoutData;

/// Base of the controls: a container with a size of its own, whose changes are collected and
/// carried out by `draw()` in the frame's one layout pass. Setters work at any time.
///
/// The first arrival on the stage runs `initialize()` and then the theme.
class Control : public Container {
public:
    Control();
    ~Control() override;

    /// Once, after the first layout, when stage positions are final.
    Signal<> creationComplete;
    /// The size has really changed.
    Signal<> resized;

    /// The explicit size if one is set, else the measured one; scaled like any object's.
    double width() const override;
    double height() const override;
    /// NaN leaves the dimension to measurement.
    void setWidth(double width) override;
    void setHeight(double height) override;
    double explicitWidth() const { return _explicitSize.width; }
    double explicitHeight() const { return _explicitSize.height; }

    /// Limits on the measured size.
    void setMinWidth(double width);
    void setMinHeight(double height);
    void setMaxWidth(double width);
    void setMaxHeight(double height);

    /// A disabled control blocks touches for its whole subtree.
    bool isEnabled() const { return _enabled; }
    virtual void setEnabled(bool enabled);

    /// The theme chooses a look by the control's exact class and these names.
    void addStyleName(std::string name);
    bool hasStyleName(std::string_view name) const;

    /// How the parent's layout places this control; null for no wishes.
    const LayoutData* layoutData() const { return _layoutData.get(); }
    void setLayoutData(std::shared_ptr<LayoutData> data);
    bool includeInLayout() const { return _includeInLayout; }
    void setIncludeInLayout(bool include);

    bool isInitialized() const { return _initialized; }
    bool isCreated() const { return _created; }

    /// Asks for a `draw()` in the next layout pass.
    void invalidate();
    /// Initialises and draws now if need be, so that the size can be read; also off the stage.
    void validate();

    DisplayObject* hitTest(Point local) override;

protected:
    /// Once, before the first `draw()`: where a control makes its children.
    virtual void initialize() {}
    /// Applies changed properties, measures with `setMeasuredSize()` and places the children.
    virtual void draw() {}

    void setMeasuredSize(double width, double height);
    /// The size in the control's own space.
    double actualWidth() const { return _actualSize.width; }
    double actualHeight() const { return _actualSize.height; }

    void onArrival() override;

private:
    Size _explicitSize{NaN, NaN};
    Size _actualSize;
    Size _minSize;
    Size _maxSize{INFINITE, INFINITE};
    std::vector<std::string> _styleNames;
    std::shared_ptr<LayoutData> _layoutData;
    bool _enabled = true;
    bool _includeInLayout = true;
    bool _initialized = false;
    bool _created = false;
    bool _invalid = true;
};

} // namespace tarrowind
