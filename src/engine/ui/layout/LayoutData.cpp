/*
 * Keeps what each display object asks of its parent's layout, and notifies the parent when that
 * changes. The writing functions all end in `LayoutData::set`, which drops a write that changes
 * nothing. Merging copies the current wishes, lays the set fields over them and stores the result
 * as a whole.
 */
#include "engine/ui/layout/LayoutData.h"

#include "engine/ui/Control.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

namespace {

// Merging and comparing both loop over this table and the next, so a field missing from them would
// be neither merged nor noticed as a change.
constexpr double AnchorLayoutData::*NUMBER_FIELDS[] = {&AnchorLayoutData::percentWidth,
                                                       &AnchorLayoutData::percentHeight,
                                                       &AnchorLayoutData::top,
                                                       &AnchorLayoutData::right,
                                                       &AnchorLayoutData::bottom,
                                                       &AnchorLayoutData::left,
                                                       &AnchorLayoutData::horizontalCenter,
                                                       &AnchorLayoutData::verticalCenter};

constexpr std::weak_ptr<DisplayObject> AnchorLayoutData::*ANCHOR_FIELDS[] = {
    &AnchorLayoutData::topAnchorDisplayObject,
    &AnchorLayoutData::rightAnchorDisplayObject,
    &AnchorLayoutData::bottomAnchorDisplayObject,
    &AnchorLayoutData::leftAnchorDisplayObject,
    &AnchorLayoutData::horizontalCenterAnchorDisplayObject,
    &AnchorLayoutData::verticalCenterAnchorDisplayObject};

bool areSameWishes(const LayoutData& a, const LayoutData& b)
{
    // Lapsed and unset anchors both lock to null and so count as equal.
    return a.includeInLayout == b.includeInLayout &&
           std::ranges::all_of(NUMBER_FIELDS, [&](auto field) { return sameNumber(a.*field, b.*field); }) &&
           std::ranges::all_of(ANCHOR_FIELDS, [&](auto field) { return (a.*field).lock() == (b.*field).lock(); });
}

} // namespace

const LayoutData& LayoutData::of(const DisplayObject& object)
{
    // Shared by all objects without wishes of their own, so that reading allocates nothing.
    static const LayoutData none;
    return object._extras && object._extras->layoutData ? *object._extras->layoutData : none;
}

void LayoutData::set(DisplayObject& object, const LayoutData& data)
{
    if (areSameWishes(of(object), data))
        return;
    auto& own = object.extras().layoutData;
    if (own)
        *own = data;
    else
        own = std::make_shared<LayoutData>(data);
    // Comes after the store, so that a parent that reads the wishes now finds the new ones.
    Control::notifyParentOf(object);
}

void setLayoutData(DisplayObject& object, const AnchorLayoutData& data)
{
    // Top 10 and left 5 merged with top 20 give top 20 and left 5. `includeInLayout` carries over,
    // as `data` has no such field.
    LayoutData merged = LayoutData::of(object);
    for (const auto field : NUMBER_FIELDS) {
        if (!std::isnan(data.*field))
            merged.*field = data.*field;
    }
    for (const auto field : ANCHOR_FIELDS) {
        if (!(data.*field).expired())
            merged.*field = data.*field;
    }
    LayoutData::set(object, merged);
}

void setLayoutData(DisplayObject& object, const HorizontalLayoutData& data)
{
    setLayoutData(object, AnchorLayoutData{.percentWidth = data.percentWidth, .percentHeight = data.percentHeight});
}

void setLayoutData(DisplayObject& object, const VerticalLayoutData& data)
{
    setLayoutData(object, AnchorLayoutData{.percentWidth = data.percentWidth, .percentHeight = data.percentHeight});
}

void replaceLayoutData(DisplayObject& object, const AnchorLayoutData& data)
{
    // Built from `data` alone, so empty data unsets the numbers and anchors, while the object
    // stays in or out of the layout as before.
    LayoutData::set(object, {data, LayoutData::of(object).includeInLayout});
}

void setIncludeInLayout(DisplayObject& object, bool include)
{
    LayoutData data = LayoutData::of(object);
    data.includeInLayout = include;
    LayoutData::set(object, data);
}

} // namespace tarrowind
