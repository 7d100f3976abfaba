/*
 * Keeps an ordered list of shared children, each with a plain pointer back to its parent, and
 * passes bounds, touches, drawing and disposal down the tree. Adding and removing run handlers
 * that may themselves move the child, so both check its parent and stage again after such calls. A
 * child is linked before its arrival is announced, and its departure is announced before it is
 * unlinked.
 */
#include "engine/display/Container.h"

#include "engine/render/Painter.h"

#include <algorithm>
#include <stdexcept>

namespace tarrowind {

namespace {

/// How many children ahead drawing asks for the memory of the next ones: a wide container of sprites would wait
/// on each in turn, as the last frame's drawing and the driver have pushed them out of the cache.
constexpr std::size_t READ_AHEAD = 8;

} // namespace

void Container::fetchAhead(const DisplayObject& object)
{
    // The display object's own line and the one after it, which holds an image's look, the commonest object
    // of a wide container; past another object it does no harm. An image is drawn without its class.
    __builtin_prefetch(&object._position);
    __builtin_prefetch(reinterpret_cast<const char*>(&object._position) + 64);
}

Container::~Container()
{
    // Children can outlive the container through other shared pointers and must not point back at
    // it.
    for (const auto& child : _children)
        child->_parent = nullptr;
}

void Container::insertChild(std::shared_ptr<DisplayObject> child, int index)
{
    if (!child)
        throw std::invalid_argument("A child must not be null");
    if (index < 0 || index > numChildren())
        throw std::out_of_range("Invalid child index");
    // Without this check the tree could become a ring, and contains() would walk up it forever.
    if (const auto* container = child->asContainer(); container && container->contains(*this))
        throw std::invalid_argument("An object cannot be added to itself or to one of its children");

    if (child->_parent == this) {
        // Here an index equal to the number of children is lowered by one, as no child is added.
        setChildIndex(*child, index);
        return;
    }

    child->removeFromParent();
    // A handler of that removal has given it a new place, and has the last word.
    if (child->_parent)
        return;

    // The removal's handlers may have shortened the list since the index was checked, so it is
    // limited again.
    _children.insert(_children.begin() + std::min(index, numChildren()), child);
    child->_parent = this;
    onChildAdded(*child);
    // onChildAdded() may have moved the child or already brought it onto the stage; then there is
    // nothing left to announce.
    if (_stage && child->_parent == this && !child->_stage) {
        child->setStageOfTree(_stage);
        child->announceArrival();
    }
}

void Container::removeChild(DisplayObject& child, bool dispose)
{
    if (child._parent == this)
        removeChildAt(getChildIndex(child), dispose);
}

std::shared_ptr<DisplayObject> Container::removeChildAt(int index, bool dispose)
{
    // A copy of the pointer, which keeps the child alive after it is erased from the list.
    auto child = getChildAt(index);
    if (_stage || child->_stage)
        child->announceDeparture();

    // If a handler has moved the child or put it back on the stage, that place stands. The child
    // is then erased by value, since its index may have shifted.
    if (child->_parent == this && !child->_stage) {
        std::erase(_children, child);
        child->_parent = nullptr;
        onChildRemoved(*child);
    }
    if (dispose)
        child->dispose();
    return child;
}

void Container::removeChildren(bool dispose)
{
    // Walks a copy, as each removal shortens the list. A child that a handler has moved elsewhere
    // meanwhile is skipped by removeChild().
    for (const auto& child : Children(_children))
        removeChild(*child, dispose);
}

const std::shared_ptr<DisplayObject>& Container::getChildAt(int index) const
{
    if (index < 0 || index >= numChildren())
        throw std::out_of_range("Invalid child index");
    return _children[index];
}

std::shared_ptr<DisplayObject> Container::getChildByName(std::string_view name) const
{
    const auto found = std::ranges::find_if(_children, [&](const auto& child) { return child->name() == name; });
    return found == _children.end() ? nullptr : *found;
}

int Container::getChildIndex(const DisplayObject& child) const
{
    const auto found = std::ranges::find_if(_children, [&](const auto& each) { return each.get() == &child; });
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

void Container::setChildIndex(DisplayObject& child, int index)
{
    // For an object that is not a child the index is -1, so getChildAt() throws.
    auto moved = getChildAt(getChildIndex(child));
    index = std::clamp(index, 0, numChildren() - 1);
    if (_children[index] == moved)
        return;
    std::erase(_children, moved);
    // The index counts in the list without the child: moving A to 2 in A, B, C leaves B, C, then
    // gives B, C, A.
    _children.insert(_children.begin() + index, std::move(moved));
    onChildrenReordered();
}

bool Container::contains(const DisplayObject& object) const
{
    for (const DisplayObject* each = &object; each; each = each->_parent) {
        if (each == this)
            return true;
    }
    return false;
}

Rect Container::boundsIn(const DisplayObject* space) const
{
    if (_children.empty())
        return transformTo(space).apply(Rect{});

    Rect all = _children.front()->boundsIn(space);
    for (std::size_t i = 1; i < _children.size(); ++i)
        all = all.united(_children[i]->boundsIn(space));
    return _clipRect ? all.intersection(transformTo(space).apply(*_clipRect)) : all;
}

Rect Container::localBounds() const
{
    // The qualified call bypasses any override of boundsIn() in a derived class.
    return Container::boundsIn(this);
}

DisplayObject* Container::hitTest(Point local)
{
    if (!admitsTouch(local) || (_clipRect && !_clipRect->contains(local)))
        return nullptr;

    // From front to back, the reverse of drawing, so the topmost child gets the touch.
    for (auto each = _children.rbegin(); each != _children.rend(); ++each) {
        DisplayObject& child = **each;
        // For a child moved 10 to the right, the point (15, 5) becomes (5, 5).
        const Point inChild = child.transform().inverted().apply(local);
        if (!child.admitsTouch(inChild))
            continue;
        if (DisplayObject* target = child.hitTest(inChild))
            return _touchGroup ? this : target;
    }
    // A container has no surface of its own: where no child is hit, neither is a touch group.
    return nullptr;
}

void Container::render(Painter& painter)
{
    const auto drawChildren = [&] {
        for (std::size_t i = 0; i < _children.size(); ++i) {
            // With ten children, the first two rounds ask for children 8 and 9, and later rounds
            // ask for nothing.
            if (i + READ_AHEAD < _children.size())
                fetchAhead(*_children[i + READ_AHEAD]);
            painter.drawObject(*_children[i]);
        }
    };
    if (_clipRect)
        painter.withMask({*_clipRect}, drawChildren);
    else
        drawChildren();
}

void Container::onDispose()
{
    // Walks a copy, since a child's disposal may change the list.
    for (const auto& child : Children(_children))
        child->dispose();
    DisplayObject::onDispose();
}

} // namespace tarrowind
