/*
 * Turns switch requests into one screen at a time. switchContent records the request and updates
 * the history; a screen on show fades out first, and removeContent then builds the next, while
 * from the map the screen is built at once. Only the latest request is kept, so one made during a
 * fade-out replaces the one that was pending.
 */
#include "game/shell/menu/MenuContainer.h"

#include "engine/animation/DelayedCall.h"
#include "engine/animation/Scheduler.h"
#include "engine/display/Quad.h"
#include "engine/display/Touch.h"
#include "game/core/Debug.h"
#include "game/core/GameMonitor.h"
#include "game/shell/MenuScreens.h"
#include "game/shell/menu/MenuContent.h"

namespace tarrowind {

MenuContainer::MenuContainer()
{
    setLayout(AnchorLayout{});
    // Only the dim, or the shield that it leaves, takes a touch that reaches the container itself.
    addEventListener(TouchEvent::TOUCH, *this, [this](const TouchEvent& event) {
        if (_current == MenuId::MAP && backgroundSkin() && event.getTouch(*this, TouchPhase::Began))
            holdShield();
    });
}

MenuId MenuContainer::destinationOf(MenuId menu) const
{
    if (menu != MenuId::PREVIOUS)
        return menu;
    return _history.empty() ? MenuId::MAP : _history.back();
}

// From the map to A and on to B, the history is [MAP, A]; PREVIOUS then leads to A and leaves
// [MAP]. Excluding a request leaves out the screen being left, not the one asked for, and asking
// for the current screen again adds nothing.
void MenuContainer::switchContent(MenuId menu, MenuData data, bool loadSavedProperties, bool excludeFromMenuHistory)
{
    // Read before the pop below, which removes this very entry.
    const MenuId destination = destinationOf(menu);
    if (menu == MenuId::PREVIOUS) {
        if (!_history.empty())
            _history.pop_back();
    } else if (menu != _current && !excludeFromMenuHistory) {
        _history.push_back(_current);
    }
    _current = destination;
    _data = std::move(data);
    _loadSavedProperties = loadSavedProperties;
    if (_current == MenuId::MAP && _screen)
        holdShield();

    if (_screen)
        _screen->removeMenuContent();
    else
        createMenuContent();
}

void MenuContainer::removeContent(IMenuContent& screen)
{
    if (&screen != _screen.get())
        return;
    _screen = nullptr;
    createMenuContent();

    if (!_screen)
        fadeOutDim();
    else if (_screen->visible() && _screen->alpha() == 1)
        GameMonitor::isSwitchingGameMenuScene() = false; // No fade-in is going to.
}

void MenuContainer::createMenuContent()
{
    if (_current == MenuId::MAP) {
        GameMonitor::isSwitchingGameMenuScene() = false;
        _history.clear();
        return;
    }

    Debug::log("Switching to menu scene " + menuName(_current));
    _screen = MenuScreens::instance().rows.at(_current)(_data);
    _screen->loadSavedProperties(_loadSavedProperties);
    setLayoutData(*_screen, centerInParent());
    showDim();
    addChild(_screen);
}

void MenuContainer::showDim()
{
    if (_shieldEnd)
        std::exchange(_shieldEnd, nullptr)->dispose();
    // The dim may still be fading after the last close; that tween would go on to alpha 0 under
    // the new screen.
    if (backgroundSkin())
        mainScheduler().removeTweens(*backgroundSkin());
    else
        setBackgroundSkin(make<Quad>(1, 1, 0x000000));
    backgroundSkin()->setAlpha(MODAL_ALPHA);
}

void MenuContainer::fadeOutDim()
{
    mainScheduler().tween(*backgroundSkin(), TRANSITION_TIME,
                          {.alpha = 0, .onComplete = {*this, &MenuContainer::dropShieldWhenDone}});
}

// Each call starts the interval anew: taps at 0 and 0.3 s keep the shield until 0.7 s.
void MenuContainer::holdShield()
{
    if (_shieldEnd)
        _shieldEnd->dispose();
    _shieldEnd = mainScheduler().delayCall(*this, TAP_INTERVAL, [this] {
        _shieldEnd = nullptr;
        dropShieldWhenDone();
    });
}

// Called when the fade ends and when the shield's interval ends; whichever comes last finds the
// other done and removes the skin.
void MenuContainer::dropShieldWhenDone()
{
    // A fade that has ended no longer counts as running, in its own last call too.
    const bool isDimFading = backgroundSkin() && mainScheduler().containsTweens(*backgroundSkin());
    if (!_screen && !isDimFading && !_shieldEnd)
        setBackgroundSkin(nullptr);
}

} // namespace tarrowind
