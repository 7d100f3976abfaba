/*
 * Moves a view port behind a window in answer to code, a finger or the wheel. Two ScrollAxis
 * objects hold the positions; input changes them and invalidates, and draw() then measures,
 * applies held requests, shows the content and places the parts. A scroll by code is held as a
 * request until a layout has set the true range, while a drag or a wheel turn drops it. onMotion()
 * starts the frame callbacks, and onFrame() advances glides, fades the floating bar and tells when
 * motion has ended.
 */
#include "engine/ui/scrolling/Scroller.h"

#include "engine/display/Stage.h"
#include "engine/display/Touch.h"
#include "engine/ui/layout/Arrangement.h"
#include "engine/ui/scrolling/ScrollBar.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

namespace {

/// A finger that has moved less may still be a tap.
constexpr double LEAST_DRAG_DISTANCE = 10;
// In points for one notch, on an axis that does not snap to pages.
constexpr double WHEEL_STEP = 60;
constexpr double BAR_FADE_SECONDS = 0.3;
/// Each round brings the items into view that the last one's measurements made room for.
constexpr int MOST_CONTENT_ROUNDS = 16;

} // namespace

/// Passes its children's changes of size on to the scroller.
class Scroller::ViewPort final : public Control {
    void onChildLayoutChanged() override { notifyParentOf(*this); }
};

Scroller::Scroller() : _viewPort(addChild(make<ViewPort>()))
{
    setCatchesTouches(true);
    addEventListener(TouchEvent::TOUCH, *this, &Scroller::onTouch);
    addEventListener(WheelEvent::WHEEL, *this, &Scroller::onWheel);
    // draw() holds on to requests until the scroller is created. If no layout is due by then, they
    // are dropped here, or a much later layout would scroll back to them.
    creationComplete.add(*this, [this] {
        if (!isInvalid())
            dropRequests();
    });
}

void Scroller::setHasElasticEdges(bool elastic)
{
    for (ScrollAxis& each : _axes)
        each.isElastic = elastic;
}

void Scroller::setSnapToPages(bool snap)
{
    for (ScrollAxis& each : _axes)
        each.snapsToPages = snap;
}

void Scroller::setBackgroundSkin(std::shared_ptr<DisplayObject> skin)
{
    if (_background.setAsChild(*this, std::move(skin), 0))
        invalidate();
}

void Scroller::setVerticalScrollBarFactory(const ScrollBarFactory& factory)
{
    if (_bar)
        _bar->removeFromParent(true);
    _bar = factory ? addChild(factory()) : nullptr;
    if (_bar)
        _bar->changed.add(*this, [this] { setVerticalScrollPosition(_bar->value()); });
    invalidate();
}

// Scrolling by code.

double Scroller::scrollPosition(Direction direction) const
{
    // The axis has already clamped the position to the old range, so the wanted one is read from
    // the request while a layout is due.
    const auto& held = _requests[static_cast<std::size_t>(direction)];
    return held && isInvalid() && !std::isnan(held->shownAs) ? held->shownAs : axis(direction).position();
}

void Scroller::scrollToPosition(double horizontal, double vertical, double seconds)
{
    // Read before the loop, because requestScroll() invalidates and the second direction would
    // then take the range for unknown.
    const bool isRangeKnown = !isInvalid();
    for (const Direction direction : BOTH_DIRECTIONS) {
        const double position = along(direction, Point{horizontal, vertical});
        const ScrollAxis& moved = axis(direction);
        const bool isThere = position == moved.position() && !moved.isGliding() && !request(direction);
        if (std::isnan(position) || isThere)
            continue;
        requestScroll(
            direction, [position] { return position; }, seconds);
        // Before the first layout the maximum is 0, so a position of 500 puts the axis at 0, yet
        // it reads back as 500 until the layout is done.
        if (!isRangeKnown && seconds <= 0 && request(direction))
            request(direction)->shownAs = position;
    }
}

void Scroller::scrollToPageIndex(int horizontal, int vertical, double seconds)
{
    for (const Direction direction : BOTH_DIRECTIONS) {
        const int page = direction == Direction::Horizontal ? horizontal : vertical;
        if (page >= 0)
            requestScroll(
                direction, [this, direction, page] { return axis(direction).positionOfPage(page); }, seconds);
    }
}

void Scroller::requestScroll(Direction direction, std::function<double()> position, double seconds)
{
    // This comes before the new request is stored, since stopScrolling() clears the held ones.
    if (axis(direction).isDragged())
        stopScrolling();
    // At once, so that it can be read back; the layout does it again, in case the range changes first.
    axis(direction).moveTo(position(), seconds);
    request(direction) = Request{std::move(position), seconds};
    invalidate();
}

void Scroller::applyRequests()
{
    for (const Direction direction : BOTH_DIRECTIONS) {
        if (const auto& held = request(direction))
            axis(direction).moveTo(held->position(), held->seconds);
    }
}

void Scroller::dropRequests()
{
    _requests = {};
}

// moveTo() ends the drag or glide and clamps, so an axis pulled to -20 is back at 0 at once,
// without a spring.
void Scroller::stopScrolling()
{
    dropRequests();
    forgetFinger();
    for (ScrollAxis& each : _axes)
        each.moveTo(each.position(), 0);
    invalidate();
}

// Layout.

Size Scroller::windowSize() const
{
    const Rect window = _padding.inside(actualSize());
    return {window.width, window.height};
}

Rect Scroller::visibleContent() const
{
    const Size window = windowSize();
    return {axis(Direction::Horizontal).position(), axis(Direction::Vertical).position(), window.width, window.height};
}

// The order within a round matters: measure() sets the range that requests are clamped to, and
// showContent() needs the position that results. A false answer means that sizes have changed, so
// the round is repeated with the requests still held.
void Scroller::draw()
{
    for (int round = 0; round < MOST_CONTENT_ROUNDS; ++round) {
        measure();
        applyRequests();
        if (showContent(visibleContent()) || isDisposed())
            break;
    }
    // Until the first pass is over, the parent may still give the scroller its real size.
    if (isCreated())
        dropRequests();
    placeParts();
    placeBar();
    endArranging();

    onMotion();
    announceScroll();
}

void Scroller::measure()
{
    const Size padding = _padding.total();
    const Size skin = _background.naturalSize();
    // The order of the arguments to std::max matters: it returns the first when the comparison is
    // false, as it is with NaN.
    const auto withoutPadding = [&](Size size) {
        // NaN stays NaN.
        return Size{std::max(size.width - padding.width, 0.0), std::max(size.height - padding.height, 0.0)};
    };
    // The skin raises the minimum, but not beyond the maximum: a minimum of 100, a skin of 300 and
    // a maximum of 200 give 200.
    const Size least{std::max(minSize().width, std::min(skin.width, maxSize().width)),
                     std::max(minSize().height, std::min(skin.height, maxSize().height))};

    const LayoutResult content =
        arrangeContent({withoutPadding(fixedSize()), withoutPadding(least), withoutPadding(maxSize())});
    // Set before windowSize() is read below, because a scroller without a size of its own takes it
    // from the content.
    setMeasuredSize(std::max(skin.width, content.preferred.width + padding.width),
                    std::max(skin.height, content.preferred.height + padding.height));

    _viewPort->assignSize(content.extent);
    for (const Direction direction : BOTH_DIRECTIONS)
        axis(direction).setRange(along(direction, windowSize()), along(direction, content.extent));
}

void Scroller::placeParts()
{
    // The clip is in the view port's own coordinates, so it moves against it. With a padding of 10
    // and a position of 200 the view port lies at -190 and its clip starts at 200, which shows at
    // 10.
    const Rect visible = visibleContent();
    _viewPort->setPosition(_padding.left - visible.x, _padding.top - visible.y);
    _viewPort->setClipRect(_clipContent ? std::optional(visible) : std::nullopt);
    _background.fit(localBounds());
}

void Scroller::placeBar()
{
    if (!_bar)
        return;

    const ScrollAxis& vertical = axis(Direction::Vertical);
    const bool isFixed = _barMode == ScrollBarDisplayMode::Fixed ||
                         (_barMode == ScrollBarDisplayMode::FixedWhenScrollable && vertical.maximum() > 0);
    const bool isFloating = _barMode == ScrollBarDisplayMode::Float && vertical.maximum() > 0 && _floatingBarAlpha > 0;
    _bar->setVisible(isFixed || isFloating);
    // A floating bar is a mere indicator; the thumb can be dragged in the fixed modes.
    _bar->setTouchable(isFixed);
    _bar->setAlpha(isFixed ? 1 : _floatingBarAlpha);

    _bar->setRange(0, vertical.maximum());
    _bar->setPage(windowSize().height);
    _bar->setValue(vertical.position());
    _bar->assignLength(Direction::Vertical, windowSize().height);
    // Brings the bar's width up to date before it is used to align the right edge.
    _bar->validate();
    _bar->setPosition(actualWidth() - _bar->width(), _padding.top);
}

void Scroller::announceScroll()
{
    const Rect visible = visibleContent();
    const Rect state{visible.x, visible.y, maxHorizontalScrollPosition(), maxVerticalScrollPosition()};
    // The new state is stored before the dispatch, so a listener that causes another layout does
    // not hear of the same state again.
    if (std::exchange(_announced, state) != state)
        scrolled.dispatch();
}

// Scrolling by the player.

DisplayObject* Scroller::hitTest(Point local)
{
    DisplayObject* target = Control::hitTest(local);
    // Touches on moving content go to the scroller itself. The bar lies outside the view port and
    // stays its own target.
    return target && isMoving() && _viewPort->contains(*target) ? this : target;
}

bool Scroller::isDragged() const
{
    return std::ranges::any_of(_axes, &ScrollAxis::isDragged);
}

bool Scroller::isMoving() const
{
    return isDragged() || std::ranges::any_of(_axes, &ScrollAxis::isGliding);
}

void Scroller::onTouch(const TouchEvent& event)
{
    const Touch* began = event.getTouch(*this, TouchPhase::Began);
    // While one finger is followed, another that comes down does not replace it.
    if (!began || (_touchId && _touchId != began->id))
        onFingerReport(event);
    else if (stage() && !(_bar && began->isTouching(*_bar)))
        putFingerDown(*began);
}

void Scroller::putFingerDown(const Touch& touch)
{
    forgetFinger();
    _touchId = touch.id;
    _touchStart = touch.locationIn(*this);
    // The way up from the touched object passes the scrollers inside this one as well as those
    // around it.
    for (DisplayObject* each = touch.target.get(); each; each = each->parent()) {
        if (auto* other = dynamic_cast<Scroller*>(each); other && other != this)
            _rivals.push_back(weak(*other));
    }
    // stop() leaves the position where it is, even beyond an edge, and liftFinger() lets it spring
    // back. An axis that the player may not move keeps its timed scroll.
    for (ScrollAxis& each : _axes) {
        if (each.isMovable())
            each.stop();
    }
    // A reused renderer may throw away the very object that was touched; only the stage hears the rest then.
    stage()->addEventListener(TouchEvent::TOUCH, _whileTouched,
                              [this](const TouchEvent& event) { onFingerReport(event); });
}

void Scroller::forgetFinger()
{
    _touchId.reset();
    _rivals.clear();
    _whileTouched.reset();
}

/// The same report may come twice, once through the scroller and once through the stage.
void Scroller::onFingerReport(const TouchEvent& event)
{
    // A second copy does no harm: drag() takes no velocity sample unless time has passed, and
    // liftFinger() clears `_touchId`, so a repeated end matches nothing.
    for (const Touch& touch : event.touches) {
        if (touch.id == _touchId && touch.phase == TouchPhase::Moved)
            followFinger(touch);
        else if (touch.id == _touchId && touch.phase == TouchPhase::Ended)
            liftFinger(touch.timestamp);
    }
}

void Scroller::followFinger(const Touch& touch)
{
    const Point finger = touch.locationIn(*this);
    for (const Direction direction : BOTH_DIRECTIONS) {
        ScrollAxis& moved = axis(direction);
        // The drag counts from where the finger came down. Moving from 300 to 288 is 12 points,
        // enough to begin, and the content at once catches up by those 12.
        const bool isFarEnough = std::abs(along(direction, finger - _touchStart)) >= LEAST_DRAG_DISTANCE;
        if (!moved.isDragged() && isFarEnough && moved.isMovable() && isEnabled() && !isFingerTaken())
            moved.beginDrag(along(direction, _touchStart), touch.timestamp);
        moved.drag(along(direction, finger), touch.timestamp);
    }
    if (!isDragged())
        return;

    // A held request would call moveTo() in the next layout and so end the drag.
    dropRequests();
    invalidate();
    onMotion();
}

bool Scroller::isFingerTaken() const
{
    return std::ranges::any_of(_rivals, [](const auto& each) {
        const auto rival = each.lock();
        return rival && rival->isDragged();
    });
}

void Scroller::liftFinger(double time)
{
    forgetFinger();
    for (ScrollAxis& each : _axes) {
        // An axis that was caught beyond an edge or between pages has no drag, and release() then
        // just settles it. A glide begun since the touch is left to run.
        if (each.isDragged() || (each.isMovable() && !each.isGliding()))
            each.release(time);
    }
    onMotion();
}

void Scroller::onWheel(const WheelEvent& event)
{
    const Direction direction = axis(Direction::Vertical).isMovable() ? Direction::Vertical : Direction::Horizontal;
    ScrollAxis& moved = axis(direction);
    if (!moved.isMovable() || isDragged() || event.notches == 0)
        return;

    // Reached when this scroller can move, so one that cannot lets the event travel on.
    event.stopPropagation();
    dropRequests();
    // Turning up goes back. With pages a report moves one page however many notches it has;
    // moveTo() clamps, so a page of -1 ends at 0.
    const int page = moved.pageIndex() + (event.notches > 0 ? -1 : 1);
    moved.moveTo(moved.snapsToPages ? moved.positionOfPage(page) : moved.position() - event.notches * WHEEL_STEP, 0);
    _floatingBarAlpha = 1;
    // The wheel moves at once and starts no glide, so onMotion() would not ask for frames; the bar
    // needs them to fade.
    enterFrame().add(_frames, [this](double seconds) { onFrame(seconds); });
    invalidate();
}

void Scroller::onMotion()
{
    if (_scrolling || !isMoving())
        return;
    _scrolling = true;
    // Frames may still be running to fade the bar. Without the reset onFrame() would be called
    // twice a frame.
    _frames.reset();
    enterFrame().add(_frames, [this](double seconds) { onFrame(seconds); });
    scrollStarted.dispatch();
}

void Scroller::onFrame(double seconds)
{
    for (ScrollAxis& each : _axes) {
        // Asked before advance(), which may end the glide; its last step needs a layout too.
        if (each.isGliding())
            invalidate();
        each.advance(seconds);
    }

    const bool hasFloatingBar = _bar && _barMode == ScrollBarDisplayMode::Float;
    // A frame of 0.03 seconds takes a tenth off the full alpha.
    const double faded = std::max(0.0, _floatingBarAlpha - seconds / BAR_FADE_SECONDS);
    change(_floatingBarAlpha, hasFloatingBar ? (isMoving() ? 1 : faded) : 0);
    if (isMoving())
        return;

    // The rest is announced below as soon as motion ends, while the frames go on until the bar has
    // faded.
    if (_floatingBarAlpha == 0)
        _frames.reset();
    if (std::exchange(_scrolling, false))
        scrollCompleted.dispatch();
}

void Scroller::onDeparture()
{
    // Without this the stage listener and the drag would outlast the departure.
    if (_touchId)
        stopScrolling();
}

} // namespace tarrowind
