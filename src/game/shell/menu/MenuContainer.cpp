#include "game/shell/menu/MenuContainer.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Quad.h"
#include "game/core/Debug.h"
#include "game/core/GameMonitor.h"
#include "game/shell/MenuScreens.h"
#include "game/shell/menu/MenuContent.h"

namespace tarrowind {

MenuContainer::MenuContainer()
{
    setLayout(AnchorLayout{});
}

MenuId MenuContainer::destinationOf(MenuId menu) const
{
    if (menu != MenuId::PREVIOUS)
        return menu;
    return _history.empty() ? MenuId::MAP : _history.back();
}

void MenuContainer::switchContent(MenuId menu, MenuData data, bool loadSavedProperties, bool excludeFromMenuHistory)
{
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
    if (backgroundSkin())
        mainScheduler().removeTweens(*backgroundSkin());
    else
        setBackgroundSkin(make<Quad>(1, 1, 0x000000));
    backgroundSkin()->setAlpha(MODAL_ALPHA);
}

void MenuContainer::fadeOutDim()
{
    mainScheduler().tween(*backgroundSkin(), TRANSITION_TIME,
                          {.alpha = 0, .onComplete = {*this, [this] { setBackgroundSkin(nullptr); }}});
}

} // namespace tarrowind
