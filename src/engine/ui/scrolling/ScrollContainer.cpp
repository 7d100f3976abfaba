#include "engine/ui/scrolling/ScrollContainer.h"

#include "engine/ui/layout/Arrangement.h"

namespace tarrowind {

ScrollContainer::ScrollContainer(Layout layout) : _content(viewPort().addChild(make<LayoutGroup>(std::move(layout)))) {}

LayoutResult ScrollContainer::arrangeContent(const LayoutBounds& window)
{
    // The group is as large as the window, and what does not fit hangs out of it.
    _content->setMinWidth(window.min.width);
    _content->setMinHeight(window.min.height);
    _content->setMaxWidth(window.max.width);
    _content->setMaxHeight(window.max.height);
    _content->assignSize(window.fixed);
    _content->validate();
    return {_content->preferredSize(), _content->contentSize()};
}

} // namespace tarrowind
