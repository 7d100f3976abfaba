#pragma once

#include "base/EventDispatcher.h"
#include "engine/display/Geometry.h"
#include "engine/display/Mask.h"

#include <memory>
#include <string>

namespace tarrowind {

class Container;
class Filter;
class Painter;
class Stage;
struct LayoutData;

enum class BlendMode { Auto, None, Normal, Add, Multiply, Screen, Erase };

/// Anything that has a place in the display tree. Its parent owns it.
///
/// Arriving on the stage runs `onArrival()`, then the stage's `objectArrived`, then `Event::ADDED_TO_STAGE`.
/// Disposing does not detach: a disposed object draws nothing and takes no touches.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    /// For finding it, in code and in tests.
    const std::string& name() const { return _name; }
    void setName(std::string name);

    // Placement in the parent.
    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(double x) { setPosition(x, _position.y); }
    void setY(double y) { setPosition(_position.x, y); }
    void setPosition(Point position) { setPosition(position.x, position.y); }
    void setPosition(double x, double y);

    double pivotX() const { return _pivot.x; }
    double pivotY() const { return _pivot.y; }
    void setPivotX(double x) { setPivot(x, _pivot.y); }
    void setPivotY(double y) { setPivot(_pivot.x, y); }
    void setPivot(double x, double y);
    /// Puts the pivot at these fractions of the object's own bounds: its centre by default.
    void alignPivot(double across = 0.5, double down = 0.5);

    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    void setScaleX(double x) { setScale(x, _scale.y); }
    void setScaleY(double y) { setScale(_scale.x, y); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double x, double y);

    /// Radians, clockwise.
    double rotation() const { return _rotation; }
    void setRotation(double radians);

    /// The size as the parent sees it. Setting it scales a plain object and resizes a control.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    // Look.
    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    bool visible() const { return _visible; }
    void setVisible(bool visible);
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode) { _blendMode = mode; }
    const std::shared_ptr<Filter>& filter() const { return _filter; }
    void setFilter(std::shared_ptr<Filter> filter);
    /// Null without one. Unlike a container's clip rectangle, a mask leaves the bounds as they are.
    const Mask* mask() const { return _mask.get(); }
    void setMask(const Mask& mask);
    void removeMask();

    /// An untouchable object hides its whole subtree from touches.
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }

    // The tree.
    Container* parent() const { return _parent; }
    Stage* stage() const { return _stage; }
    void removeFromParent(bool dispose = false);

    // Geometry. A null `space` is the top of the object's tree.
    const Matrix& transform() const { return _transform; }
    Matrix transformTo(const DisplayObject* space) const;
    Rect bounds() const;
    virtual Rect boundsIn(const DisplayObject* space) const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    /// The frontmost object under the point that takes touches, or null.
    virtual DisplayObject* hitTest(Point local);

    /// Fires on every frame that the object spends on the stage, with the seconds since the last one.
    Signal<double>& enterFrame();

    /// Draws in the object's own space; the parent has applied transform, alpha, blend mode and filter.
    virtual void render(Painter& painter) = 0;

protected:
    /// What the object covers in its own space.
    virtual Rect localBounds() const = 0;

    /// The first step of every arrival on the stage, and the last of every departure.
    virtual void onArrival() {}
    virtual void onDeparture() {}
    /// The position, pivot, scale or rotation has really changed.
    virtual void onTransformChanged() {}

    EventDispatcher* bubbleParent() const override;
    void onDispose() override;

    /// Whether a touch at the point can reach the object at all.
    bool admitsTouch(Point local) const;

private:
    friend class Container;
    friend class Stage;
    friend struct LayoutData;

    /// How far an arrival or a departure has come; handlers may start another one meanwhile.
    enum class Presence : unsigned char { Absent, Arriving, Announced, Present, Departing };

    void updateLinearPart();
    void updateTranslation();
    void setStage(Stage* stage);
    void setStageOfTree(Stage* stage);
    void announceArrival();
    void announceDeparture();
    virtual Container* asContainer() { return nullptr; }

    std::string _name;
    Container* _parent = nullptr;
    Stage* _stage = nullptr;
    Point _position;
    Point _pivot;
    Point _scale{1, 1};
    double _rotation = 0;
    double _alpha = 1;
    Matrix _transform;
    Presence _presence = Presence::Absent;
    bool _visible = true;
    bool _touchable = true;
    BlendMode _blendMode = BlendMode::Auto;
    std::shared_ptr<Filter> _filter;
    std::unique_ptr<Mask> _mask;
    std::shared_ptr<LayoutData> _layoutData;
    std::unique_ptr<Signal<double>> _enterFrame;
};

} // namespace tarrowind
