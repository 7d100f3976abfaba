#pragma once

#include "engine/display/Container.h"
#include "engine/ui/layout/Arrangement.h"

namespace tarrowind {

/// Places children by their anchors in one direction, each after the siblings that it counts from.
/// Where anchors run in a circle, the sibling that closes it counts as it stands.
class AnchorArrangement {
public:
    AnchorArrangement(const Container::Children& children, Direction direction);

    /// The least length of the parent that leaves every child its own.
    double preferredLength();
    /// Gives the end of the farthest child.
    double place(double parentLength);

private:
    /// A distance from the parent, or from `object`.
    struct Tie {
        double distance = NaN;
        DisplayObject* object = nullptr;

        explicit operator bool() const { return distance == distance; }
    };

    struct Child {
        DisplayObject* object;
        double percent;
        Tie start;
        Tie end;
        Tie center;
        double preferred = 0;
        /// The room that it needs before and after it.
        std::optional<double> before;
        std::optional<double> after;
        bool isVisited = false;
    };

    static Tie tie(double distance, const std::weak_ptr<DisplayObject>& anchor);

    Child* find(const DisplayObject* object);
    double roomBefore(Child& child);
    double roomAfter(Child& child);
    void place(Child& child, double parentLength);
    std::pair<double, double> spanOf(const Tie& tie, double parentLength);

    Direction _direction;
    std::vector<Child> _children;
};

} // namespace tarrowind
