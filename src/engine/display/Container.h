#pragma once

#include "engine/display/DisplayObject.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace tarrowind {

/// A display object made of others, drawn in order from back to front. Disposing it disposes them.
class Container : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    ~Container() override;

    /// Puts the child in front, taking it from any other parent, and hands it back:
    /// `_icon = addChild(make<Image>(texture));`
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child)
    {
        return addChildAt(std::move(child), numChildren());
    }

    template <class T>
    std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, int index)
    {
        insertChild(child, index);
        return child;
    }

    /// Does nothing for an object that is not a child.
    void removeChild(DisplayObject& child, bool dispose = false);
    std::shared_ptr<DisplayObject> removeChildAt(int index, bool dispose = false);
    void removeChildren(bool dispose = false);

    /// Walk a copy if the loop may add or remove children.
    const Children& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    /// Throws for an index out of range.
    const std::shared_ptr<DisplayObject>& getChildAt(int index) const;
    std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
    /// -1 for an object that is not a child.
    int getChildIndex(const DisplayObject& child) const;
    void setChildIndex(DisplayObject& child, int index);
    /// Whether the object is this container or lies anywhere below it.
    bool contains(const DisplayObject& object) const;

    /// Confines drawing, bounds and touches, in the container's own space.
    const std::optional<Rect>& clipRect() const { return _clipRect; }
    void setClipRect(std::optional<Rect> rect) { _clipRect = rect; }

    /// Makes the container itself the target of touches on its children.
    void setTouchGroup(bool touchGroup) { _touchGroup = touchGroup; }

    Rect boundsIn(const DisplayObject* space) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter) override;

protected:
    Rect localBounds() const override;

    /// The child is in place but has not yet arrived on the stage; the child has gone; the order has changed.
    virtual void onChildAdded(DisplayObject&) {}
    virtual void onChildRemoved(DisplayObject&) {}
    virtual void onChildrenReordered() {}

    void onDispose() override;

private:
    /// Asks for the memory that drawing the object will read.
    static void fetchAhead(const DisplayObject& object);
    void insertChild(std::shared_ptr<DisplayObject> child, int index);
    Container* asContainer() override { return this; }

    Children _children;
    std::optional<Rect> _clipRect;
    bool _touchGroup = false;
};

} // namespace tarrowind
