#pragma once

#include "engine/ui/layout/Alignment.h"
#include "engine/ui/layout/LayoutData.h"

#include <optional>
#include <variant>

/// Layouts are plain values. Name their fields in the order in which they stand here:
///
///     group->setLayout(VerticalLayout{.gap = 10, .horizontalAlign = HorizontalAlign::Center});
///
/// They place the box that a child covers, whatever its pivot, scale or rotation.
namespace tarrowind {

/// Leaves the children where they are.
struct NoLayout {
    friend bool operator==(const NoLayout&, const NoLayout&) = default;
};

/// Places each child by its `AnchorLayoutData`.
struct AnchorLayout {
    friend bool operator==(const AnchorLayout&, const AnchorLayout&) = default;
};

/// A row.
struct HorizontalLayout {
    /// May be negative.
    double gap = 0;
    /// In place of `gap` after the first child and before the last.
    std::optional<double> firstGap;
    std::optional<double> lastGap;
    /// For each side that has none of its own.
    double padding = 0;
    std::optional<double> paddingTop;
    std::optional<double> paddingRight;
    std::optional<double> paddingBottom;
    std::optional<double> paddingLeft;
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    /// Whether a list makes renderers only for the items in view. Their sizes may differ either way.
    bool useVirtualLayout = true;
    /// Without a width of its own, the row is as wide as this many of its first child.
    int requestedColumnCount = 0;
    /// Makes the children equally wide.
    bool distributeWidths = false;

    friend bool operator==(const HorizontalLayout&, const HorizontalLayout&) = default;
};

/// A column. The fields mean what they mean in a row.
struct VerticalLayout {
    double gap = 0;
    std::optional<double> firstGap;
    std::optional<double> lastGap;
    double padding = 0;
    std::optional<double> paddingTop;
    std::optional<double> paddingRight;
    std::optional<double> paddingBottom;
    std::optional<double> paddingLeft;
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    bool useVirtualLayout = true;
    int requestedRowCount = 0;
    bool distributeHeights = false;

    friend bool operator==(const VerticalLayout&, const VerticalLayout&) = default;
};

enum class Paging { None, Horizontal };

/// A grid of equal tiles, as large as the largest child, filled row by row.
struct TiledRowsLayout {
    double gap = 0;
    std::optional<double> horizontalGap;
    std::optional<double> verticalGap;
    double padding = 0;
    std::optional<double> paddingTop;
    std::optional<double> paddingRight;
    std::optional<double> paddingBottom;
    std::optional<double> paddingLeft;
    /// Of the whole grid.
    HorizontalAlign horizontalAlign = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    /// Of each child in its tile.
    HorizontalAlign tileHorizontalAlign = HorizontalAlign::Center;
    VerticalAlign tileVerticalAlign = VerticalAlign::Middle;
    bool useVirtualLayout = true;
    /// At most this many; 0 for as many as fit. Rows count only for a page or a grid without a height.
    int requestedColumnCount = 0;
    int requestedRowCount = 0;
    bool useSquareTiles = false;
    /// Pages stand side by side, each as large as the container.
    Paging paging = Paging::None;

    friend bool operator==(const TiledRowsLayout&, const TiledRowsLayout&) = default;
};

using Layout = std::variant<NoLayout, AnchorLayout, HorizontalLayout, VerticalLayout, TiledRowsLayout>;

} // namespace tarrowind
