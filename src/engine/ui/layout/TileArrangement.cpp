/*
 * Lays items out in a grid of equal tiles, optionally split into pages side by side. The items are
 * measured first, since the largest sets the tile; the tile and the bounds then give the columns,
 * and the columns give the rows. Only with both counts settled can the grid be aligned and each
 * item be moved into its tile.
 */
#include "engine/ui/layout/Arrangement.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarrowind {

namespace {

/// The columns, or the rows, of a grid.
struct TileTrack {
    double tile;
    double gap;
    double paddingBefore;
    double paddingAfter;
    int count = 1;

    /// With the padding.
    double lengthOf(int tiles) const
    {
        // Three tiles of 50 with a gap of 10 take 170. The floor of 0 keeps an empty track from
        // counting a negative gap.
        return paddingBefore + std::max(0.0, tiles * (tile + gap) - gap) + paddingAfter;
    }

    /// At least one, and at most `limit`.
    int fitting(double length, int limit) const
    {
        constexpr double TOLERANCE = 1e-6;
        // Adding one gap to the length pairs each tile with a gap: 230 holds (230 + 10) / 60 = 4
        // tiles. The tolerance saves a tile that rounding errors would lose.
        const double tiles = (length - paddingBefore - paddingAfter + gap) / (tile + gap) + TOLERANCE;
        // Compared before converting, so that an infinite length yields `limit` and never reaches
        // `toInt`.
        return std::max(1, tiles < limit ? toInt(tiles) : limit);
    }

    double firstTileStart(double length, double alignment) const
    {
        return paddingBefore + std::max(0.0, length - lengthOf(count)) * alignment;
    }
};

int groupsNeeded(int things, int perGroup)
{
    return (things + perGroup - 1) / perGroup;
}

double longestAllowed(const LayoutBounds& bounds, Direction direction)
{
    return bounds.resolve(direction, INFINITE);
}

} // namespace

LayoutResult arrange(const TiledRowsLayout& layout, LayoutItems& items, const LayoutBounds& bounds)
{
    const int count = items.count();
    std::vector<Size> sizes(count);
    Size tile;
    for (int i = 0; i < count; ++i) {
        // NaN asks for the item's own size, so items are aligned in the tile rather than stretched
        // to it.
        sizes[i] = {items.resize(i, Direction::Horizontal, NaN), items.resize(i, Direction::Vertical, NaN)};
        tile = {std::max(tile.width, sizes[i].width), std::max(tile.height, sizes[i].height)};
    }
    if (layout.useSquareTiles)
        tile.width = tile.height = std::max(tile.width, tile.height);

    const Insets padding = paddingOf(layout);
    TileTrack columns{tile.width, layout.horizontalGap.value_or(layout.gap), padding.left, padding.right};
    TileTrack rows{tile.height, layout.verticalGap.value_or(layout.gap), padding.top, padding.bottom};

    // A few items in a wide grid still start at its first column.
    constexpr int MOST_COLUMNS = 10'000;
    // Without a fixed width, more columns than items would only widen the grid with empty ones.
    const int openColumnLimit = bounds.isFixed(Direction::Horizontal) ? MOST_COLUMNS : count;
    columns.count = columns.fitting(longestAllowed(bounds, Direction::Horizontal),
                                    layout.requestedColumnCount > 0 ? layout.requestedColumnCount : openColumnLimit);
    rows.count = groupsNeeded(count, columns.count);
    // Read before paging cuts `rows.count`, so the preferred height still covers all the rows.
    const int wantedRows = layout.requestedRowCount > 0 ? layout.requestedRowCount : rows.count;
    const bool isPaged = layout.paging == Paging::Horizontal;
    if (isPaged)
        rows.count = rows.fitting(longestAllowed(bounds, Direction::Vertical), wantedRows);

    const Size preferred{columns.lengthOf(columns.count), rows.lengthOf(wantedRows)};
    const Size page{bounds.resolve(Direction::Horizontal, preferred.width),
                    bounds.resolve(Direction::Vertical, preferred.height)};
    const Point origin{columns.firstTileStart(page.width, leadingShare(layout.horizontalAlign)),
                       rows.firstTileStart(page.height, leadingShare(layout.verticalAlign))};

    // Without paging this is at least `count`, so all items fall on page 0.
    const int perPage = std::max(1, columns.count * rows.count);
    for (int i = 0; i < count; ++i) {
        const int pageIndex = i / perPage;
        const int column = i % columns.count;
        // With 3 columns and 2 rows, item 10 is on page 1, in column 10 % 3 = 1 and row 4 / 3 = 1.
        const int row = i % perPage / columns.count;
        const Point inTile{(tile.width - sizes[i].width) * leadingShare(layout.tileHorizontalAlign),
                           (tile.height - sizes[i].height) * leadingShare(layout.tileVerticalAlign)};
        items.move(i, Direction::Horizontal,
                   pageIndex * page.width + origin.x + column * (tile.width + columns.gap) + inTile.x);
        items.move(i, Direction::Vertical, origin.y + row * (tile.height + rows.gap) + inTile.y);
    }

    // A part-filled last page counts in full: 10 items at 6 per page take two page widths.
    const double width = isPaged ? groupsNeeded(count, perPage) * page.width : preferred.width;
    return {preferred, {width, rows.lengthOf(rows.count)}};
}

} // namespace tarrowind
