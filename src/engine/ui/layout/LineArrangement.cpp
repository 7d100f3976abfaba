/*
 * Sizes and places the items of a row or a column with one shared algorithm. Each `arrange` turns
 * its layout into `LineRules`, and `LineArrangement` then handles the two directions separately.
 * Along the line, the items compete for room and their positions add up; across it, each item is
 * sized and aligned on its own. Both passes report the preferred length and the extent reached,
 * padding included.
 */
#include "engine/ui/layout/Arrangement.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace tarrowind {

namespace {

/// A row or a column, in terms that fit both.
struct LineRules {
    Direction direction;
    double gap;
    double firstGap;
    double lastGap;
    Insets padding;
    /// The share of the spare room that goes to the left of and above the items.
    Point alignment;
    // Makes the items fill the room across the line, whatever their percentages.
    bool justifies;
    bool distributes;
    // At 0, the preferred length comes from the items themselves.
    int requestedCount;
};

class LineArrangement {
public:
    LineArrangement(const LineRules& rules, LayoutItems& items, const LayoutBounds& bounds)
        : _rules(rules), _items(items), _bounds(bounds), _count(items.count())
    {
    }

    LayoutResult run()
    {
        for (const Direction direction : BOTH_DIRECTIONS) {
            if (direction == _rules.direction)
                arrangeAlong(direction);
            else
                arrangeAcross(direction);
        }
        return _result;
    }

private:
    static constexpr double WHOLE = 100;

    double padding(Direction direction) const { return along(direction, _rules.padding.total()); }
    double leadingPadding(Direction direction) const
    {
        return along(direction, Point{_rules.padding.left, _rules.padding.top});
    }

    // With a gap of 10, a first gap of 4 and a last gap of 20, four items are 4, 10 and 20 apart.
    // Two items have one gap that is both first and last: the first gap wins if it differs from
    // the plain one, here 4, otherwise the last gap applies.
    double gapAfter(int index) const
    {
        if (index == _count - 1)
            return 0;
        if (index == 0 && _count > 2)
            return _rules.firstGap;
        if (index == _count - 2)
            return index == 0 && _rules.firstGap != _rules.gap ? _rules.firstGap : _rules.lastGap;
        return _rules.gap;
    }

    double allGaps() const
    {
        double sum = 0;
        for (int i = 0; i < _count; ++i)
            sum += gapAfter(i);
        return sum;
    }

    double longestPreferred(Direction direction)
    {
        double longest = 0;
        for (int i = 0; i < _count; ++i)
            longest = std::max(longest, _items.preferredLength(i, direction));
        return longest;
    }

    /// Without the padding.
    double preferredLine(Direction direction)
    {
        // The first item stands for all, with plain gaps only: three columns of 50 with a gap of
        // 10 want 3 * 60 - 10 = 170, however many items there are.
        if (_rules.requestedCount > 0 && _count > 0)
            return _rules.requestedCount * (_items.preferredLength(0, direction) + _rules.gap) - _rules.gap;
        // Equal shares must suit the longest item: lengths 30 and 50 with a gap of 10 want 110,
        // not 90.
        if (_rules.distributes)
            return _count * longestPreferred(direction) + allGaps();

        double sum = allGaps();
        for (int i = 0; i < _count; ++i)
            sum += _items.preferredLength(i, direction);
        return sum;
    }

    std::vector<double> resizeEqually(Direction direction, double room)
    {
        std::vector<double> lengths(_count);
        for (int i = 0; i < _count; ++i)
            lengths[i] = _items.resize(i, direction, std::max(0.0, room / _count));
        return lengths;
    }

    /// The items with a percentage share the room that the others leave.
    std::vector<double> resizeByWishes(Direction direction, double room)
    {
        // Items without a percentage go first, since the others divide what is left. Of a room of
        // 300, an item of 100 leaves 200, and two items at 50 percent then get 100 each.
        std::vector<double> lengths(_count);
        double allPercents = 0;
        for (int i = 0; i < _count; ++i) {
            if (const double percent = _items.percent(i, direction); !std::isnan(percent)) {
                allPercents += percent;
                continue;
            }
            lengths[i] = _items.resize(i, direction, NaN);
            room -= lengths[i];
        }
        for (int i = 0; i < _count; ++i) {
            // Percentages above 100 in total are scaled down to fit, so two items at 100 get half
            // each. A lower total leaves room over: a lone 25 percent takes a quarter.
            if (const double percent = _items.percent(i, direction); !std::isnan(percent))
                lengths[i] = _items.resize(i, direction, std::max(0.0, room * percent / std::max(allPercents, WHOLE)));
        }
        return lengths;
    }

    void arrangeAlong(Direction direction)
    {
        const double preferred = preferredLine(direction) + padding(direction);
        // Negative when the fixed items overflow the bounds; items with a percentage then shrink
        // to 0.
        const double room = _bounds.resolve(direction, preferred) - padding(direction) - allGaps();
        const auto lengths = _rules.distributes ? resizeEqually(direction, room) : resizeByWishes(direction, room);

        const double spare = room - std::accumulate(lengths.begin(), lengths.end(), 0.0);
        // With 60 to spare and a share of 0.5, the line starts 30 after the padding. An
        // overflowing line starts right at the padding, so it runs over at its end only.
        double position = leadingPadding(direction) + std::max(0.0, spare) * along(direction, _rules.alignment);
        for (int i = 0; i < _count; ++i) {
            _items.move(i, direction, position);
            position += lengths[i] + gapAfter(i);
        }
        along(direction, _result.preferred) = preferred;
        // `position` already holds the leading padding and ends at the last item, as no gap
        // follows that one, so only the trailing padding is added.
        along(direction, _result.extent) = position + padding(direction) - leadingPadding(direction);
    }

    void arrangeAcross(Direction direction)
    {
        const double preferred = longestPreferred(direction) + padding(direction);
        const double room = std::max(0.0, _bounds.resolve(direction, preferred) - padding(direction));

        double longest = 0;
        for (int i = 0; i < _count; ++i) {
            // Without a percentage this is NaN, which asks for the item's own size.
            const double wanted = _rules.justifies ? room : room * _items.percent(i, direction) / WHOLE;
            const double length = _items.resize(i, direction, wanted);
            // An item longer than the room gets a negative offset: length 140 in a room of 100
            // with a share of 0.5 starts 20 before the padding.
            _items.move(i, direction, leadingPadding(direction) + (room - length) * along(direction, _rules.alignment));
            longest = std::max(longest, length);
        }
        along(direction, _result.preferred) = preferred;
        along(direction, _result.extent) = longest + padding(direction);
    }

    const LineRules& _rules;
    LayoutItems& _items;
    const LayoutBounds& _bounds;
    const int _count;
    LayoutResult _result;
};

template <class LineLayout>
LineRules commonRules(const LineLayout& layout, Direction direction)
{
    // The remaining fields start as false and 0; the callers fill them in, as their sources differ
    // between row and column.
    return {.direction = direction,
            .gap = layout.gap,
            .firstGap = layout.firstGap.value_or(layout.gap),
            .lastGap = layout.lastGap.value_or(layout.gap),
            .padding = paddingOf(layout),
            .alignment = {leadingShare(layout.horizontalAlign), leadingShare(layout.verticalAlign)}};
}

} // namespace

LayoutResult arrange(const HorizontalLayout& layout, LayoutItems& items, const LayoutBounds& bounds)
{
    LineRules rules = commonRules(layout, Direction::Horizontal);
    rules.justifies = layout.verticalAlign == VerticalAlign::Justify;
    rules.distributes = layout.distributeWidths;
    rules.requestedCount = layout.requestedColumnCount;
    return LineArrangement(rules, items, bounds).run();
}

LayoutResult arrange(const VerticalLayout& layout, LayoutItems& items, const LayoutBounds& bounds)
{
    LineRules rules = commonRules(layout, Direction::Vertical);
    rules.justifies = layout.horizontalAlign == HorizontalAlign::Justify;
    rules.distributes = layout.distributeHeights;
    rules.requestedCount = layout.requestedRowCount;
    return LineArrangement(rules, items, bounds).run();
}

} // namespace tarrowind
