#pragma once

#include "engine/display/Geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Looking at the stage as a player does.
namespace tarrowind {

class DisplayObject;

/// What is visible at and below `root` and passes the test, back to front.
std::vector<DisplayObject*> visibleObjects(DisplayObject& root, const std::function<bool(DisplayObject&)>& matches);

/// Whether this is the object's name, or the text that it shows, in any case.
bool answersTo(const DisplayObject& object, const std::string& nameOrText);

/// A point on the stage where a finger would reach the object, or the control that it is part of.
std::optional<Point> touchablePoint(DisplayObject& object);

/// The visible tree with classes, names, texts and places, for a failure's message.
std::string describeTree(DisplayObject& root);

} // namespace tarrowind
