#pragma once

#include "base/Numbers.h"

#include <memory>

namespace tarrowind {

class DisplayObject;

/// Where an `AnchorLayout` puts a child. Name the fields in this order; NaN is unset.
///
///     setLayoutData(*button, AnchorLayoutData{.bottom = 24, .horizontalCenter = 0});
///     setLayoutData(*text, AnchorLayoutData{.top = 10, .right = 20, .left = 20, .topAnchorDisplayObject = _title});
///
/// Two opposite edges stretch the child. In a direction with nothing set, it stays where it was put.
struct AnchorLayoutData {
    /// Of the parent's size, from 0 to 100.
    double percentWidth = NaN;
    double percentHeight = NaN;

    /// Inward from the parent's edges.
    double top = NaN;
    double right = NaN;
    double bottom = NaN;
    double left = NaN;

    /// From the parent's centre.
    double horizontalCenter = NaN;
    double verticalCenter = NaN;

    /// A sibling to count from instead of the parent: `top` is then the distance below it, `right` the
    /// distance to its left, and so on. An unset distance is then 0.
    std::weak_ptr<DisplayObject> topAnchorDisplayObject;
    std::weak_ptr<DisplayObject> rightAnchorDisplayObject;
    std::weak_ptr<DisplayObject> bottomAnchorDisplayObject;
    std::weak_ptr<DisplayObject> leftAnchorDisplayObject;
    std::weak_ptr<DisplayObject> horizontalCenterAnchorDisplayObject;
    std::weak_ptr<DisplayObject> verticalCenterAnchorDisplayObject;
};

/// A child's share, from 0 to 100, of the width that the others leave in a row, and of the row's height.
struct HorizontalLayoutData {
    double percentWidth = NaN;
    double percentHeight = NaN;
};

/// A child's share, from 0 to 100, of a column's width, and of the height that the others leave in it.
struct VerticalLayoutData {
    double percentWidth = NaN;
    double percentHeight = NaN;
};

/// All that an object asks of its parent's layout. Any display object can have it, not only a control.
struct LayoutData : AnchorLayoutData {
    bool includeInLayout = true;

    static const LayoutData& of(const DisplayObject& object);
    /// Replaces all of the object's wishes, which is how one is unset. Unchanged wishes cost no layout.
    static void set(DisplayObject& object, const LayoutData& data);
};

/// Adds the fields that are set in `data` to the object's wishes; the others keep their values.
void setLayoutData(DisplayObject& object, const AnchorLayoutData& data);
void setLayoutData(DisplayObject& object, const HorizontalLayoutData& data);
void setLayoutData(DisplayObject& object, const VerticalLayoutData& data);

/// Drops the earlier anchors and percentages first.
void replaceLayoutData(DisplayObject& object, const AnchorLayoutData& data = {});

/// An object that is left out is neither placed nor measured. A merely invisible one is both.
void setIncludeInLayout(DisplayObject& object, bool include);

/// Pins all four edges: `setLayoutData(*list, fillParent(10))`.
inline AnchorLayoutData fillParent(double margin = 0)
{
    return {.top = margin, .right = margin, .bottom = margin, .left = margin};
}

inline AnchorLayoutData centerInParent(double offsetX = 0, double offsetY = 0)
{
    return {.horizontalCenter = offsetX, .verticalCenter = offsetY};
}

} // namespace tarrowind
