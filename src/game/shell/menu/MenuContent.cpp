/*
 * Takes a screen through its fade-out and looks after its saved record. removeMenuContent blocks
 * touches and starts the fade, whose end announces the removal and takes the screen off its
 * parent; disposal then writes the record if the screen has turned saving on.
 */
#include "game/shell/menu/MenuContent.h"

#include "game/core/SingletonBase.h"
#include "game/utils/AnimationClockController.h"

namespace tarrowind {

MenuContent::MenuContent(bool touchable, double width, double height) : SpriteBase(touchable, width, height) {}

void MenuContent::removeMenuContent()
{
    // A second request during the fade changes nothing, so the removal is announced once.
    if (_removal)
        return;

    cancelFade();
    setTouchable(false);
    AnimationClockController::removeAnimations(*this);

    // The fade is the screen's only way out, so it must not be among the animations that a subclass may stop.
    _removal = make<Object>();
    AnimationClockController::animate(*_removal, TRANSITION_TIME,
                                      {.properties = {{*this, &MenuContent::alpha, &MenuContent::setAlpha, 0}},
                                       .onStart = {*this, [this] { onBeginRemove(); }},
                                       .onComplete = {*this, &MenuContent::finishRemoval}});
}

void MenuContent::finishRemoval()
{
    onContentRemove();
    // Comes before the removal, because without a parent the event has nowhere to bubble.
    dispatchEvent(MenuContentEvent(MenuContentEvent::REMOVE, *this, Event::BUBBLES));
    removeFromParent(true);
}

void MenuContent::goToMainMenu()
{
    requestMenuSwitch(*this, MenuId::MAP);
}

CommonUIPropertiesSaveObject& MenuContent::savedPropertiesObject()
{
    // The saved copy is read only when the record is made, so loadSavedProperties must come before
    // the first use.
    if (!_savedProperties) {
        _savedProperties.emplace(getClassName(*this));
        if (_shouldLoadSavedProperties)
            _savedProperties->retrieve();
    }
    return *_savedProperties;
}

void MenuContent::onDispose()
{
    if (_shouldSavePropertiesOnDispose)
        savedPropertiesObject().save();
    _removal = nullptr;
    SpriteBase::onDispose();
}

} // namespace tarrowind
