#pragma once

#include "base/EventDispatcher.h"
#include "engine/display/Geometry.h"
#include "engine/display/Mask.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tarrowind {

class Container;
class Filter;
class Painter;
class Stage;
struct LayoutData;

enum class BlendMode : std::uint8_t { Auto, None, Normal, Add, Multiply, Screen, Erase };

/// Anything that has a place in the display tree. Its parent owns it.
///
/// Arriving on the stage runs `onArrival()`, then the stage's `objectArrived`, then `Event::ADDED_TO_STAGE`.
/// Disposing does not detach: a disposed object draws nothing and takes no touches.
///
/// Its fields are laid out for the walk over the tree, which meets thousands of objects a frame: all that the walk
/// and a move read lies in one cache line, the last of the class, so that an image's look follows it in the next;
/// what few objects have lies behind one pointer.
class alignas(64) DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    /// For finding it, in code and in tests.
    const std::string& name() const;
    void setName(std::string name);

    // Placement in the parent.
    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(double x) { _position.x = x; }
    void setY(double y) { _position.y = y; }
    void setPosition(Point position) { _position = position; }
    void setPosition(double x, double y) { _position = {x, y}; }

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
    bool visible() const { return (_unseen & HIDDEN) == 0; }
    void setVisible(bool visible);
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode) { _blendMode = mode; }
    const std::shared_ptr<Filter>& filter() const;
    void setFilter(std::shared_ptr<Filter> filter);
    /// Null without one. Unlike a container's clip rectangle, a mask leaves the bounds as they are.
    const Mask* mask() const { return _extras ? _extras->mask.get() : nullptr; }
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
    Matrix transform() const
    {
        const double tx = _isTranslation ? _position.x : _position.x - _pivot.x * _linear.a - _pivot.y * _linear.c;
        const double ty = _isTranslation ? _position.y : _position.y - _pivot.x * _linear.b - _pivot.y * _linear.d;
        return {_linear.a, _linear.b, _linear.c, _linear.d, tx, ty};
    }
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

    EventDispatcher* bubbleParent() const override;
    void onDispose() override;

    /// Whether a touch at the point can reach the object at all.
    bool admitsTouch(Point local) const;

private:
    friend class Container;
    friend class Image;
    friend class Painter;
    friend class Stage;
    friend struct LayoutData;

    /// How far an arrival or a departure has come; handlers may start another one meanwhile.
    enum class Presence : unsigned char { Absent, Arriving, Announced, Present, Departing };

    /// Why the object draws nothing, a bit for each reason, so that the walk over the tree tests them at once.
    enum Unseen : std::uint8_t { HIDDEN = 1, TRANSPARENT = 2, FLATTENED = 4, DISPOSED = 8 };

    /// What few objects have.
    struct Extras {
        std::string name;
        std::shared_ptr<Filter> filter;
        std::unique_ptr<Mask> mask;
        std::shared_ptr<LayoutData> layoutData;
        std::unique_ptr<Signal<double>> enterFrame;
    };

    Extras& extras();
    void setUnseen(Unseen reason, bool isUnseen);
    void updateHasEffects();
    void updateLinearPart();
    void updateIsTranslation();
    void setStage(Stage* stage);
    void setStageOfTree(Stage* stage);
    void announceArrival();
    void announceDeparture();
    virtual Container* asContainer() { return nullptr; }

    /// The transform but for its translation, which follows from the position when it is read, so that a move
    /// only writes.
    struct Linear {
        double a = 1;
        double b = 0;
        double c = 0;
        double d = 1;
    };

    // The rest of the placement and the tree, which drawing a plain object does not read: one cache line.
    Point _pivot;
    Point _scale{1, 1};
    double _rotation = 0;
    Container* _parent = nullptr;
    Stage* _stage = nullptr;
    std::unique_ptr<Extras> _extras;

    // What the walk over the tree and a move meet, in the next line.
    alignas(64) Point _position;
    double _alpha = 1;
    BlendMode _blendMode = BlendMode::Auto;
    std::uint8_t _unseen = 0;
    /// Neither pivoted, scaled nor turned: the transform is a translation by the position.
    bool _isTranslation = true;
    /// A mask or a filter.
    bool _hasEffects = false;
    /// Drawn as an image draws, whose look lies in the line after this one: the walk need not read the class.
    bool _isImage = false;
    bool _touchable = true;
    Presence _presence = Presence::Absent;
    Linear _linear;
};

} // namespace tarrowind
