/*
 * One list of buttons is kept beside the display children, and camera moves drive it. A new button
 * joins the list without its parts. A move or the next frame then builds those whose reach meets
 * the camera, up to BUILDS_AT_A_TIME in a pass, and leaves the rest to a later frame. Moves also
 * enable and disable buttons, and lookups by id search the same list. The camera is found through
 * the parent, so while that is no WorldMap, the frame handler builds nothing and manualBoundsCheck
 * answers false.
 */
#include "game/features/worldmap/ButtonLocationMap.h"

#include "engine/ui/PopUpManager.h"
#include "game/core/Constants.h"
#include "game/features/worldmap/TimedLocationButtonContainer.h"
#include "game/features/worldmap/WorldMap.h"
#include "game/features/worldmap/popups/UnlockLocationPopup.h"
#include "game/model/content/GameContent.h"
#include "game/model/timed/TimedLocationVO.h"
#include "game/shell/menu/MenuSwitch.h"
#include "game/shell/tutorial/Tutorial.h"
#include "proto/Locations.h"

namespace tarrowind {

std::shared_ptr<LocationButtonContainer>
ButtonLocationMap::createBattleLocationButton(const proto::LocationTO& location)
{
    auto button = make<LocationButtonContainer>(location);
    // Has to come before addChild: a button that is initialised without it builds its parts there
    // and then.
    button->waitToBuild();
    addChild(button);
    // The handler keeps hold of the location itself, since the reference passed in need not
    // outlive this call.
    button->onTriggered.add(*this,
                            [this, location = GameContent::instance().hold(location)] { openEntryScreen(*location); });
    button->actionButtonsActivated.add(*this, [this, id = location.id] { closeActionButtonsExcept(id); });
    add(button);
    return button;
}

void ButtonLocationMap::createTimedBattleLocationButton(const std::shared_ptr<TimedLocationVO>& timedLocation)
{
    const auto button = make<TimedLocationButtonContainer>(timedLocation);
    button->waitToBuild();
    // The end of the child list is drawn on top, index 0 beneath everything else.
    addChildAt(button, timedLocation->isRunning() ? numChildren() : 0);
    button->onTriggered.add(*this, [this, id = timedLocation->id()] {
        dispatchEvent(GameMenuSceneSwitchEvent(GameMenuSceneSwitchEvent::SHOW, MenuId::BATTLE_TIMED_LOCATION,
                                               {.locationId = id}));
    });
    add(button);
}

void ButtonLocationMap::add(const std::shared_ptr<ILocationButtonContainer>& button)
{
    _battleLocationButtons.push_back(button);
    // Whether the camera reaches it is seen at the next move, or else at the next frame.
    buildInNextFrame();
}

void ButtonLocationMap::buildInNextFrame()
{
    // The exchange sets the flag and returns its old value, so a hundred buttons added in one
    // frame still share a single handler.
    if (std::exchange(_awaitsFrameToBuild, true))
        return;
    enterFrame().addOnce(*this, [this] {
        // Cleared before the build, which may need to ask for another frame. With the flag still
        // set, that request would be dropped and the remaining buttons left waiting.
        _awaitsFrameToBuild = false;
        if (const auto* map = dynamic_cast<const WorldMap*>(parent()))
            buildButtonsInView(map->cameraBounds());
    });
}

void ButtonLocationMap::buildButtonsInView(const Rect& cameraBounds)
{
    int builds = 0;
    // By index: a button's parts may run handlers of their own as they arrive.
    for (std::size_t i = 0; i < _battleLocationButtons.size() && !isDisposed(); ++i) {
        // A copy of the pointer, so the button outlives its build even if a handler changes the
        // list. Disposal empties the list, and the loop's condition then ends it.
        const auto button = _battleLocationButtons[i];
        // An unbuilt button is judged by its reach, an estimate. Once built, its real bounds
        // decide whether it is enabled.
        if (button->isBuilt() || !button->reach().intersects(cameraBounds))
            continue;
        // With 30 unbuilt buttons in view, the thirteenth stops the first pass; the next passes
        // skip what is built and make 12 and then 6.
        if (builds++ == BUILDS_AT_A_TIME) {
            buildInNextFrame();
            return;
        }
        buildButton(*button);
    }
}

void ButtonLocationMap::buildButton(ILocationButtonContainer& button) const
{
    if (button.isBuilt())
        return;
    button.build();
    // The camera needs its size at once, and its parts take the state that the camera gives it.
    button.validate();
    button.setEnabled(manualBoundsCheck(button));
}

std::shared_ptr<ILocationButtonContainer> ButtonLocationMap::findLocationButton(std::string_view id) const
{
    for (const auto& button : _battleLocationButtons) {
        // The first match in the order of making wins, whether by the button's own id or by one it
        // stands for.
        if (button->getLocationId() == id || button->hasLocationId(id))
            return button;
    }
    return nullptr;
}

void ButtonLocationMap::onMapMove(Point position, const Rect& cameraBounds)
{
    // The layer moves against the camera: with the camera at (300, 120) it lies at (-300, -120).
    setPosition(position * -1);
    for (const auto& button : _battleLocationButtons) {
        // Buttons whose state stays the same are left alone, which spares them a call on every
        // move.
        if (const bool isInView = button->bounds().intersects(cameraBounds); isInView != button->isEnabled())
            button->setEnabled(isInView);
    }
    buildButtonsInView(cameraBounds);
}

bool ButtonLocationMap::manualBoundsCheck(const ILocationButtonContainer& button) const
{
    const auto* map = dynamic_cast<const WorldMap*>(parent());
    return map && map->cameraBounds().intersects(button.bounds());
}

void ButtonLocationMap::refresh()
{
    for (const auto& button : _battleLocationButtons) {
        // A button that is still a child here keeps its depth and state. One that comes back is
        // added on top.
        if (button->parent() == this)
            continue;
        addChild(button);
        button->setVisible(true);
        button->setAlpha(1);
        button->setTouchable(true);
    }
}

void ButtonLocationMap::showUnlockedLocation(const LocationButtonContainer& button)
{
    setVisible(false);
    PopUpManager::instance().addPopUp(make<UnlockLocationPopup>(button));
}

void ButtonLocationMap::activateTimedLocationButton(const TimedLocationVO& timedLocation) const
{
    if (const auto button = findTimedButton(timedLocation))
        button->activateUI();
}

void ButtonLocationMap::expireTimedBattleLocationButton(const TimedLocationVO& timedLocation) const
{
    if (const auto button = findTimedButton(timedLocation))
        button->disableUI();
}

std::shared_ptr<TimedLocationButtonContainer>
ButtonLocationMap::findTimedButton(const TimedLocationVO& timedLocation) const
{
    // Null when no button matches, and also when the match is no timed button, so callers need
    // just one check.
    return std::dynamic_pointer_cast<TimedLocationButtonContainer>(findLocationButton(timedLocation.id()));
}

void ButtonLocationMap::openEntryScreen(const proto::LocationTO& location)
{
    requestMenuSwitch(*this, location.isPvPOrDefault() ? MenuId::PVP : MenuId::GO_TO_BATTLE,
                      {.locationId = location.id});
    if (Tutorial::isInTutorialState(Constants::TUTORIAL_ACTIVATE_OLD_TOWER))
        refresh();
}

void ButtonLocationMap::closeActionButtonsExcept(const std::string& locationId) const
{
    for (const auto& button : _battleLocationButtons) {
        // Toggling a closed one would open it, hence the check for active ones.
        if (button->getLocationId() != locationId && button->actionButtonsActive())
            button->toggleActionButtons();
    }
}

void ButtonLocationMap::onDispose()
{
    _battleLocationButtons.clear();
    SpriteBase::onDispose();
}

} // namespace tarrowind
