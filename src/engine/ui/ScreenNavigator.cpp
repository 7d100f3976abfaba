/*
 * Shows one display object at a time out of a table of ids, swapping them at once or over a number
 * of frames. Changes of the active screen go through `switchTo()`, which first ends a running
 * transition, so that no more than one screen is ever leaving. While `_leaving` holds a screen,
 * `pose()` sets both screens by a progress from 0 to 1, and `finishTransition()` puts the former
 * one back in order and dismisses it. State is updated before signals go out, because their
 * handlers may show another screen.
 */
#include "engine/ui/ScreenNavigator.h"

#include "engine/ui/layout/Placement.h"

#include <cmath>
#include <stdexcept>

namespace tarrowind {

namespace {

/// Which way the screens travel.
Point headingOf(ScreenTransition::Kind kind)
{
    switch (kind) {
    case ScreenTransition::Kind::SlideLeft: return {-1, 0};
    case ScreenTransition::Kind::SlideRight: return {1, 0};
    case ScreenTransition::Kind::SlideUp: return {0, -1};
    case ScreenTransition::Kind::SlideDown: return {0, 1};
    default: return {};
    }
}

} // namespace

void ScreenNavigator::addScreen(std::string id, ScreenFactory factory)
{
    removeScreen(id);
    _sources[std::move(id)] = {.factory = std::move(factory)};
}

void ScreenNavigator::addScreen(std::string id, std::shared_ptr<DisplayObject> screen)
{
    removeScreen(id);
    _sources[std::move(id)] = {.kept = std::move(screen)};
}

void ScreenNavigator::removeScreen(std::string_view id)
{
    const bool isActive = _active.screen && id == _activeId;
    if (const auto found = _sources.find(id); found != _sources.end())
        _sources.erase(found);
    // `_active` remembers whether the screen was kept, so a kept one is only detached here
    // although its source is gone.
    if (isActive)
        clearScreen();
}

void ScreenNavigator::removeAllScreens()
{
    _sources.clear();
    clearScreen();
}

std::shared_ptr<DisplayObject> ScreenNavigator::showScreen(std::string_view id)
{
    if (isDisposed() || (_active.screen && id == _activeId))
        return _active.screen;

    const auto found = _sources.find(id);
    if (found == _sources.end())
        throw std::invalid_argument("The navigator has no screen with the id '" + std::string(id) + "'");

    // A copy, since the factory or a handler during the switch may remove this source from the
    // table.
    const auto [ownId, source] = *found;
    const auto screen = source.kept ? source.kept : source.factory();
    switchTo(ownId, {screen, source.kept != nullptr});
    return screen;
}

void ScreenNavigator::clearScreen()
{
    if (_active.screen)
        switchTo({}, {});
}

void ScreenNavigator::switchTo(std::string id, Shown next)
{
    // Must come before `_active` changes: the last pose of the old transition is still applied to
    // the screen that was arriving in it.
    finishTransition();

    const Shown former = std::exchange(_active, next);
    _activeId = std::move(id);
    const bool isAnimated = former.screen && next.screen && former.screen != next.screen && stage() &&
                            _nextTransition.kind != ScreenTransition::Kind::None;
    if (isAnimated) {
        _leaving = former;
        _transition = _nextTransition;
        _elapsed = 0;
        // Posed before it is added below, so the new screen does not appear at its final place
        // first.
        pose(0);
        enterFrame().add(_frames, [this](double seconds) { advanceTransition(seconds); });
    } else {
        dismiss(former);
    }

    // A handler of the former screen's departure may have shown yet another.
    if (_active.screen != next.screen)
        return;
    if (next.screen)
        addChild(next.screen);
    invalidate();
    changed.dispatch();
    if (!isAnimated)
        transitionComplete.dispatch();
}

void ScreenNavigator::advanceTransition(double seconds)
{
    _elapsed += seconds;
    // A transition of zero seconds ends here, before the division. The cube makes the movement
    // fast at first and slow at the end: at half the time, the progress is 1 - 0.125 = 0.875.
    if (_elapsed >= _transition.seconds)
        finishTransition();
    else
        pose(1 - std::pow(1 - _elapsed / _transition.seconds, 3));
}

void ScreenNavigator::pose(double progress)
{
    if (_transition.kind == ScreenTransition::Kind::Fade) {
        _leaving.screen->setAlpha(1 - progress);
        _active.screen->setAlpha(progress);
        return;
    }
    const Point heading = headingOf(_transition.kind);
    // Sliding left at a width of 400 gives (-400, 0). At progress 0.25 the leaving screen is at
    // -100 and the new one at 300, edge to edge.
    const Point way{heading.x * actualWidth(), heading.y * actualHeight()};
    _leaving.screen->setPosition(way * progress);
    _active.screen->setPosition(way * (progress - 1));
}

void ScreenNavigator::finishTransition()
{
    if (!_leaving.screen)
        return;
    _frames.reset();
    pose(1);

    // Emptied before the dismissal and the signal, so that a handler which shows another screen
    // does not finish this transition again.
    const Shown gone = std::exchange(_leaving, {});
    // A kept screen may be shown again, perhaps without a transition, so it must not stay faded
    // out or displaced.
    if (_transition.kind == ScreenTransition::Kind::Fade)
        gone.screen->setAlpha(1);
    else
        gone.screen->setPosition(0, 0);
    dismiss(gone);
    transitionComplete.dispatch();
}

void ScreenNavigator::dismiss(const Shown& shown)
{
    if (shown.screen)
        removeChild(*shown.screen, !shown.isKept);
}

void ScreenNavigator::draw()
{
    Size size;
    if (const auto screen = _active.screen) {
        // Only controls take the navigator's size. Another display object keeps its own, and the
        // navigator is measured by it.
        if (dynamic_cast<Control*>(screen.get()))
            resizeBox(*screen, fixedSize());
        size = preferredSizeOf(*screen);
    }
    setMeasuredSize(size.width, size.height);
    setClipRect(_clipContent ? std::optional(localBounds()) : std::nullopt);
}

void ScreenNavigator::onDispose()
{
    // A kept screen that is not showing is no child of the navigator, so it is reached through the
    // table.
    for (const auto& [id, source] : std::exchange(_sources, {})) {
        if (source.kept)
            source.kept->dispose();
    }
    Control::onDispose();
}

} // namespace tarrowind
