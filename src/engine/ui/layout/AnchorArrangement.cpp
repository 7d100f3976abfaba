/*
 * Resolves the anchors of a set of children in one direction. The constructor reads each child's
 * layout data into ties; preferredLength() then adds up the room needed around each child, and
 * place() sizes and moves them for a given parent length. Both follow ties from sibling to sibling
 * by recursion, and marks on each child keep the work single and end circles.
 */
#include "engine/ui/layout/AnchorArrangement.h"

#include "engine/ui/layout/Placement.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

AnchorArrangement::AnchorArrangement(const Container::Children& children, Direction direction) : _direction(direction)
{
    for (const auto& child : children) {
        const double preferred = along(direction, preferredSizeOf(*child));
        const LayoutData& data = LayoutData::of(*child);
        if (direction == Direction::Horizontal) {
            _children.push_back({child.get(), data.percentWidth, tie(data.left, data.leftAnchorDisplayObject),
                                 tie(data.right, data.rightAnchorDisplayObject),
                                 tie(data.horizontalCenter, data.horizontalCenterAnchorDisplayObject), preferred});
        } else {
            _children.push_back({child.get(), data.percentHeight, tie(data.top, data.topAnchorDisplayObject),
                                 tie(data.bottom, data.bottomAnchorDisplayObject),
                                 tie(data.verticalCenter, data.verticalCenterAnchorDisplayObject), preferred});
        }
    }
}

AnchorArrangement::Tie AnchorArrangement::tie(double distance, const std::weak_ptr<DisplayObject>& anchor)
{
    DisplayObject* object = anchor.lock().get();
    // An anchor object without a distance means a distance of 0. If the object is gone, the
    // distance counts from the parent.
    return {object && std::isnan(distance) ? 0 : distance, object};
}

AnchorArrangement::Child* AnchorArrangement::find(const DisplayObject* object)
{
    // Null stands for the parent. An object that is not among the children also gives null, and is
    // then not arranged here.
    if (!object)
        return nullptr;
    const auto found = std::ranges::find(_children, object, &Child::object);
    return found == _children.end() ? nullptr : &*found;
}

double AnchorArrangement::preferredLength()
{
    double length = 0;
    for (Child& child : _children) {
        // A percentage is taken of the parent's length, so such a child asks only for its own
        // length and no room around it.
        const bool followsParent = !std::isnan(child.percent);
        length = std::max(length, child.preferred + (followsParent ? 0 : roomBefore(child) + roomAfter(child)));
    }
    return length;
}

double AnchorArrangement::roomBefore(Child& child)
{
    if (child.before)
        return *child.before;
    // Set before the recursion, so that a circle of anchors reads 0 here and does not run forever.
    child.before = 0;

    // Centred on a sibling that starts at 20 and is 100 long, a child of 60 with distance 5 starts
    // at 20 + 20 + 5 = 45.
    if (Child* sibling = find(child.center.object))
        child.before = roomBefore(*sibling) + (sibling->preferred - child.preferred) / 2 + child.center.distance;
    else if (child.center)
        child.before = std::max(0.0, 2 * child.center.distance);
    else if (Child* previous = find(child.start.object))
        child.before = roomBefore(*previous) + previous->preferred + child.start.distance;
    else if (child.start)
        child.before = child.start.distance;
    else if (!child.end)
        child.before = startOf(_direction, child.object->bounds());
    return *child.before;
}

double AnchorArrangement::roomAfter(Child& child)
{
    if (child.after)
        return *child.after;
    // As in roomBefore(), this ends a circle.
    child.after = 0;

    if (Child* sibling = find(child.center.object))
        child.after = std::max(0.0, roomAfter(*sibling) - child.center.distance);
    else if (child.center)
        child.after = std::max(0.0, -2 * child.center.distance);
    else if (Child* next = find(child.end.object))
        child.after = roomAfter(*next) + next->preferred + child.end.distance;
    else if (child.end)
        child.after = child.end.distance;
    return *child.after;
}

double AnchorArrangement::place(double parentLength)
{
    // isVisited is not reset, so an arrangement places its children once; a second call would only
    // measure them again.
    double farthest = 0;
    for (Child& child : _children) {
        place(child, parentLength);
        farthest = std::max(farthest, endOf(_direction, child.object->bounds()));
    }
    return farthest;
}

/// Of the object that the tie counts from, which is placed first, or else of the parent.
std::pair<double, double> AnchorArrangement::spanOf(const Tie& tie, double parentLength)
{
    if (!tie.object)
        return {0, parentLength};
    // The sibling's bounds are final only once it is placed. Any other object counts where it
    // stands.
    if (Child* sibling = find(tie.object))
        place(*sibling, parentLength);
    const Rect box = tie.object->bounds();
    return {startOf(_direction, box), endOf(_direction, box)};
}

void AnchorArrangement::place(Child& child, double parentLength)
{
    // Marked before its anchors are followed, so a circle comes back here and stops.
    if (std::exchange(child.isVisited, true))
        return;

    // An unset tie makes its edge NaN.
    const double start = (child.start.object ? spanOf(child.start, parentLength).second : 0) + child.start.distance;
    const double end = (child.end.object ? spanOf(child.end, parentLength).first : parentLength) - child.end.distance;
    const auto [first, last] = spanOf(child.center, parentLength);

    // Two tied edges outrank a percentage: in a parent of 200, distances of 10 and 30 give 160.
    // Otherwise 50 percent gives 100, and an unset percentage stays NaN, which leaves the child
    // its own length.
    const double wanted = child.start && child.end ? std::max(0.0, end - start) : parentLength * child.percent / 100;
    resizeBox(*child.object, _direction, wanted);
    // Read back after resizing, because centring and aligning to the end depend on the length that
    // the child really has.
    const double length = along(_direction, boxSizeOf(*child.object));

    // The centre wins over the edges for the position, even when both edges have set the length.
    if (child.center)
        moveBox(*child.object, _direction, (first + last - length) / 2 + child.center.distance);
    else if (child.start)
        moveBox(*child.object, _direction, start);
    else if (child.end)
        moveBox(*child.object, _direction, end - length);
}

} // namespace tarrowind
