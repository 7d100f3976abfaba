#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/scrolling/Scroller.h"

namespace tarrowind {

/// A layout group that scrolls. The children live in `content()`.
class ScrollContainer : public Scroller {
public:
    explicit ScrollContainer(Layout layout = {});

    LayoutGroup& content() const { return *_content; }

    void setLayout(Layout layout) { _content->setLayout(std::move(layout)); }

    /// Adds to the content.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child)
    {
        return _content->addChild(std::move(child));
    }

    /// Empties the content.
    void removeChildren(bool dispose = false) { _content->removeChildren(dispose); }

protected:
    LayoutResult arrangeContent(const LayoutBounds& window) override;

private:
    std::shared_ptr<LayoutGroup> _content;
};

} // namespace tarrowind
