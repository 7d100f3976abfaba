#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Skin.h"
#include "engine/ui/scrolling/ScrollAxis.h"

#include <array>
#include <functional>

namespace tarrowind {

class ScrollBar;
struct LayoutBounds;
struct LayoutResult;
struct Touch;
struct TouchEvent;
struct WheelEvent;

/// When the scroll bar shows: while scrolling, always, always while there is more than the window holds, or never.
/// It lies over the right edge and takes no room.
enum class ScrollBarDisplayMode { Float, Fixed, FixedWhenScrollable, None };

/// Base of `ScrollContainer` and the lists: a window on content that is dragged, thrown or wheeled.
/// Without a size of its own it is as large as the content. While it moves, its content takes no taps.
class Scroller : public Control {
public:
    using ScrollBarFactory = std::function<std::shared_ptr<ScrollBar>()>;

    /// In the layout pass, when a position or a maximum has changed.
    Signal<> scrolled;
    /// A drag, throw or timed scroll has begun; has come to rest.
    Signal<> scrollStarted;
    Signal<> scrollCompleted;

    /// A position that is set while a layout is due is held for it, and then brought within range.
    double horizontalScrollPosition() const { return scrollPosition(Direction::Horizontal); }
    double verticalScrollPosition() const { return scrollPosition(Direction::Vertical); }
    void setHorizontalScrollPosition(double position) { scrollToPosition(position, NaN); }
    void setVerticalScrollPosition(double position) { scrollToPosition(NaN, position); }
    /// NaN leaves a direction alone. A touch stops a timed scroll.
    void scrollToPosition(double horizontal, double vertical, double seconds = 0);
    void stopScrolling();
    bool isScrolling() const { return _scrolling; }

    /// As of the last layout, like the page counts.
    double maxHorizontalScrollPosition() const { return axis(Direction::Horizontal).maximum(); }
    double maxVerticalScrollPosition() const { return axis(Direction::Vertical).maximum(); }

    void setHorizontalScrollPolicy(ScrollPolicy policy) { axis(Direction::Horizontal).policy = policy; }
    void setVerticalScrollPolicy(ScrollPolicy policy) { axis(Direction::Vertical).policy = policy; }
    /// Whether a drag may pull beyond the ends, as it may at first.
    void setHasElasticEdges(bool elastic);

    /// Scrolling comes to rest on whole pages, which are as large as the window unless set.
    void setSnapToPages(bool snap);
    void setPageWidth(double width) { axis(Direction::Horizontal).pageLength = width; }
    void setPageHeight(double height) { axis(Direction::Vertical).pageLength = height; }
    int horizontalPageIndex() const { return axis(Direction::Horizontal).pageIndex(); }
    int verticalPageIndex() const { return axis(Direction::Vertical).pageIndex(); }
    int horizontalPageCount() const { return axis(Direction::Horizontal).pageCount(); }
    int verticalPageCount() const { return axis(Direction::Vertical).pageCount(); }
    /// -1 leaves a direction alone.
    void scrollToPageIndex(int horizontal, int vertical, double seconds = 0);

    /// Without a factory, which the theme usually gives, there is no bar.
    void setVerticalScrollBarFactory(const ScrollBarFactory& factory);
    void setScrollBarDisplayMode(ScrollBarDisplayMode mode) { change(_barMode, mode); }

    /// Around the window.
    void setPadding(Insets padding) { change(_padding, padding); }
    void setPadding(double padding) { setPadding(Insets::all(padding)); }
    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);
    /// On at first.
    void setClipContent(bool clip) { change(_clipContent, clip); }

    /// What moves: the parent of a list's renderers.
    Container& viewPort() const { return *_viewPort; }

    DisplayObject* hitTest(Point local) override;

protected:
    Scroller();

    /// Lays the content out for a window within those bounds.
    virtual LayoutResult arrangeContent(const LayoutBounds& window) = 0;
    /// This part of the content is about to be seen. False if showing it has changed the content's size.
    virtual bool showContent(const Rect&) { return true; }

    /// Scrolls to where `position` says once the layout is known.
    void requestScroll(Direction direction, std::function<double()> position, double seconds);
    Size windowSize() const;

    void draw() override;
    void onDeparture() override;

private:
    class ViewPort;

    struct Request {
        std::function<double()> position;
        double seconds = 0;
        /// What the position reads as meanwhile, if that is known.
        double shownAs = NaN;
    };

    ScrollAxis& axis(Direction direction) { return _axes[static_cast<std::size_t>(direction)]; }
    const ScrollAxis& axis(Direction direction) const { return _axes[static_cast<std::size_t>(direction)]; }
    std::optional<Request>& request(Direction direction) { return _requests[static_cast<std::size_t>(direction)]; }
    double scrollPosition(Direction direction) const;
    Rect visibleContent() const;

    void measure();
    void applyRequests();
    void dropRequests();
    void placeParts();
    void placeBar();
    void announceScroll();

    void onTouch(const TouchEvent& event);
    void putFingerDown(const Touch& touch);
    void forgetFinger();
    void onFingerReport(const TouchEvent& event);
    void followFinger(const Touch& touch);
    void liftFinger(double time);
    bool isFingerTaken() const;
    bool isDragged() const;
    bool isMoving() const;
    void onWheel(const WheelEvent& event);
    void onMotion();
    void onFrame(double seconds);

    std::array<ScrollAxis, 2> _axes;
    std::array<std::optional<Request>, 2> _requests;
    std::shared_ptr<Control> _viewPort;
    std::shared_ptr<ScrollBar> _bar;
    Skin _background;
    Insets _padding;
    ScrollBarDisplayMode _barMode = ScrollBarDisplayMode::Float;
    double _floatingBarAlpha = 0;
    /// The position and the maximum that `scrolled` last told of.
    Rect _announced;
    std::optional<int> _touchId;
    Point _touchStart;
    /// The scrollers inside and around this one that the same finger is on. The first to drag keeps it.
    std::vector<std::weak_ptr<Scroller>> _rivals;
    Scope _whileTouched{*this};
    Scope _frames{*this};
    bool _scrolling = false;
    bool _clipContent = true;
};

} // namespace tarrowind
