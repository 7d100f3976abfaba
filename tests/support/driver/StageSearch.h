#pragma once

#include "engine/display/Container.h"
#include "engine/display/Geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

/// Looking at the stage as a player does.
namespace tarrowind {

/// Whether the object is a `T`. A wait asks it of every object on the stage, on every turn of the loop, and a cast
/// that fails walks all the bases of the object's class; so the answer is kept for each class that it meets.
template <class T>
bool isA(const DisplayObject& object)
{
    // Every object is a display object: the cast would only compare the address of a reference with null.
    if constexpr (std::is_base_of_v<T, DisplayObject>) {
        return true;
    } else {
        struct Known {
            const std::type_info* type = nullptr;
            bool is = false;
        };
        // A class that shares its slot with another is only cast again.
        static std::array<Known, 512> known;
        const std::type_info* type = &typeid(object);
        Known& slot = known[(reinterpret_cast<std::uintptr_t>(type) / alignof(std::type_info)) % known.size()];
        if (slot.type != type)
            slot = {type, dynamic_cast<const T*>(&object) != nullptr};
        return slot.is;
    }
}

/// Calls `visit(object, depth)` for each object at and below `object` that is visible, back to front.
template <class Visit>
void visitVisible(DisplayObject& object, Visit& visit, int depth = 0)
{
    if (!object.visible() || object.alpha() == 0 || object.isDisposed())
        return;
    visit(object, depth);
    if (isA<Container>(object)) {
        for (const auto& child : static_cast<Container&>(object).children())
            visitVisible(*child, visit, depth + 1);
    }
}

/// What is visible at and below `root` and passes the test, back to front.
template <class Matches>
std::vector<DisplayObject*> visibleObjects(DisplayObject& root, const Matches& matches)
{
    std::vector<DisplayObject*> found;
    const auto visit = [&](DisplayObject& object, int) {
        if (matches(object))
            found.push_back(&object);
    };
    visitVisible(root, visit);
    return found;
}

/// An object's name, or the text that it shows, in any case, as a search looks for it on each object.
class NameOrText {
public:
    explicit NameOrText(const std::string& nameOrText);

    /// Whether this is the object's name, or the text that it shows.
    bool isOf(const DisplayObject& object) const;

private:
    std::string _name;
    std::string _lowered;
};

/// A point on the stage where a finger would reach the object, or the control that it is part of.
std::optional<Point> touchablePoint(DisplayObject& object);

/// The visible tree with classes, names, texts and places, for a failure's message.
std::string describeTree(DisplayObject& root);

} // namespace tarrowind
