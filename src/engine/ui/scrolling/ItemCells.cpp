/*
 * Keeps a cell with the place and size of each list item, and finds from the cells which items are
 * in view. arrange() hands the cells to a layout, which asks for lengths and sets sizes and
 * positions through preferredLength(), resize() and move(). Sizes measured later come in through
 * setMeasuredSize(); one that departs from what the arrangement assumed makes it invalid, so that
 * the next arrange() works it out anew.
 */
#include "engine/ui/scrolling/ItemCells.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

void ItemCells::reset(int count)
{
    _cells.assign(count, {});
    _firstEstimate.reset();
    _estimates.clear();
    invalidate();
}

void ItemCells::insert(int index)
{
    // The new cell has no measured size and so counts by an estimate until it is shown. An index
    // equal to the count appends.
    _cells.emplace(_cells.begin() + index);
    invalidate();
}

void ItemCells::erase(int index)
{
    _cells.erase(_cells.begin() + index);
    invalidate();
}

template <class ItemLayout>
void ItemCells::arrangeBy(const ItemLayout& layout, Direction direction)
{
    _result = tarrowind::arrange(layout, *this, _window);
    _direction = direction;
    _isVirtual = layout.useVirtualLayout;
}

const LayoutResult& ItemCells::arrange(const Layout& layout, const LayoutBounds& window)
{
    // The layout is not compared, so a caller that passes a different one must call invalidate()
    // first.
    if (_isValid && window == _window)
        return _result;
    _window = window;
    _isValid = true;

    if (const auto* row = std::get_if<HorizontalLayout>(&layout))
        arrangeBy(*row, Direction::Horizontal);
    else if (const auto* tiles = std::get_if<TiledRowsLayout>(&layout))
        arrangeBy(*tiles, tiles->paging == Paging::Horizontal ? Direction::Horizontal : Direction::Vertical);
    else
        arrangeBy(std::get<VerticalLayout>(layout), Direction::Vertical);
    indexByPosition();
    return _result;
}

/// Tiles and overlapping items do not lie in order, but these running extremes do.
void ItemCells::indexByPosition()
{
    double farthest = -INFINITE;
    for (Cell& cell : _cells) {
        // An item of no length still needs its turn to be measured.
        const double length = std::max(1.0, along(_direction, cell.size));
        cell.farthestEnd = farthest = std::max(farthest, along(_direction, cell.position) + length);
    }
    double nearest = INFINITE;
    for (auto cell = _cells.rbegin(); cell != _cells.rend(); ++cell)
        cell->nearestStart = nearest = std::min(nearest, along(_direction, cell->position));
}

std::pair<int, int> ItemCells::rangeIn(const Rect& visible) const
{
    if (!_isVirtual)
        return {0, count()};

    // With items 50 long and no gaps, a view from 100 to 200 gives 2 and 4: item 2 is the first to
    // end after 100, and item 4 the first with nothing at or after it starting before 200.
    const auto first = std::ranges::upper_bound(_cells, startOf(_direction, visible), {}, &Cell::farthestEnd);
    const auto end = std::ranges::lower_bound(first, _cells.end(), endOf(_direction, visible), {}, &Cell::nearestStart);
    return {static_cast<int>(first - _cells.begin()), static_cast<int>(end - _cells.begin())};
}

Size ItemCells::assignedSize(int index) const
{
    Size size = _cells[index].assigned;
    for (const Direction direction : BOTH_DIRECTIONS) {
        // Until an item is measured, a window that follows its items has no size to give them.
        if (!_firstEstimate && !_window.isFixed(direction))
            along(direction, size) = NaN;
    }
    return size;
}

bool ItemCells::setMeasuredSize(int index, Size size)
{
    if (!_firstEstimate)
        _firstEstimate = size;
    const bool isFirstOfKind = _estimates.try_emplace(_kindOf(index), size).second;
    if (isFirstOfKind)
        invalidate();

    constexpr double TOLERANCE = 1e-6;
    Cell& cell = _cells[index];
    for (const Direction direction : BOTH_DIRECTIONS) {
        // Where the layout assigned a length in a fixed window, the item's own size has no effect
        // on the arrangement.
        const bool matters = std::isnan(along(direction, cell.assigned)) || !_window.isFixed(direction);
        if (matters && std::abs(along(direction, size) - preferredLength(index, direction)) > TOLERANCE)
            invalidate();
    }
    // Stored last, because preferredLength() above must still answer with the length that was
    // assumed before this measurement.
    cell.measured = size;
    return isFirstOfKind;
}

Rect ItemCells::boundsOf(int index) const
{
    if (index < 0 || index >= count())
        return {};
    const Cell& cell = _cells[index];
    return {cell.position.x, cell.position.y, cell.size.width, cell.size.height};
}

double ItemCells::preferredLength(int index, Direction direction)
{
    if (const auto& measured = _cells[index].measured)
        return along(direction, *measured);
    const auto estimate = _estimates.find(_kindOf(index));
    return along(direction, estimate != _estimates.end() ? estimate->second : _firstEstimate.value_or(Size{}));
}

double ItemCells::resize(int index, Direction direction, double length)
{
    Cell& cell = _cells[index];
    // NaN is kept as assigned, leaving the renderer its own size, while the cell takes the
    // measured or estimated length.
    along(direction, cell.assigned) = length;
    return along(direction, cell.size) = std::isnan(length) ? preferredLength(index, direction) : length;
}

void ItemCells::move(int index, Direction direction, double start)
{
    along(direction, _cells[index].position) = start;
}

} // namespace tarrowind
