/*
 * Turns taps into selection requests to the owning list, and commits new data just before the
 * layout that shows it.
 */
#include "engine/ui/scrolling/ItemRenderer.h"

#include "engine/ui/scrolling/ListBase.h"

namespace tarrowind {

ItemRendererBase::ItemRendererBase()
{
    setCatchesTouches(true);
    _taps.tapped.add(*this, [this] { onTap(); });
}

void ItemRendererBase::setSelected(bool selected)
{
    if (_owner)
        _owner->onRendererWish(_index, selected);
    else
        showSelected(selected);
}

void ItemRendererBase::showSelected(bool selected)
{
    if (change(_selected, selected))
        onSelectedChanged();
}

void ItemRendererBase::onTap()
{
    // Unless several may be selected, tapping a selected item leaves it selected.
    setSelected(!(_selected && _owner && _owner->allowMultipleSelection()));
}

void ItemRendererBase::invalidateData()
{
    _hasNewData = true;
    invalidate();
}

void ItemRendererBase::draw()
{
    // The flag is cleared first, so data set within commitData() is committed in this same pass.
    while (std::exchange(_hasNewData, false))
        commitData();
    if (isDisposed())
        return;
    preLayout();
    LayoutGroup::draw();
    postLayout();
}

} // namespace tarrowind
