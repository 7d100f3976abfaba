/*
 * Joins the menu view to the context in both directions: some of the view's events are relayed
 * outwards, and context events become calls on the view. A switch request and the end of a
 * location's presentation do both, leaving the view and coming back through the listeners below.
 */
#include "game/shell/GameMenuSceneMediator.h"

#include "game/events/DialogueEvent.h"
#include "game/events/EnergyRefillEvent.h"
#include "game/events/MapEvents.h"
#include "game/events/PvPEvents.h"
#include "game/events/TutorialEvents.h"
#include "game/shell/menu/MenuContainer.h"
#include "game/shell/navbar/InfoBanner.h"

namespace tarrowind {

void GameMenuSceneMediator::initialize()
{
    // The view's own requests take this way round too, so that they reach `switchMenu` by the same
    // listener as requests from elsewhere.
    relay(GameMenuSceneSwitchEvent::SHOW);
    relay(ShowNextLocationEvent::SHOW_NEXT_LOCATION_COMPLETE);
    relay(PvPEvent::CLAIM_HARVEST);
    relay(PvPMatchEvent::MATCH_MAKING);
    // Handled within the view and not relayed: only the menu container needs to drop the content.
    addViewListener(MenuContentEvent::REMOVE,
                    [this](const MenuContentEvent& event) { view().menuContainer().removeContent(*event.content); });

    addContextListener(GameMenuSceneSwitchEvent::SHOW, [this](const GameMenuSceneSwitchEvent& event) {
        view().switchMenu(event.menu, event.data, event.loadSavedProperties, event.excludeFromMenuHistory);
    });
    addContextListener(GameMenuEvent::REFRESH, [this] { view().infoBanner().refresh(); });
    addContextListener(EnergyRefillEvent::TYPE, [this] { view().infoBanner().refresh(); });

    // The map starts first and then the HUD goes without animation. Even with nothing to present,
    // the map reports completion only on the next frame, so the hiding comes before the showing
    // that answers it.
    addContextListener(ShowNextLocationEvent::SHOW_NEXT_LOCATION, [this](const ShowNextLocationEvent& event) {
        view().showNextLocation(event.locationID);
        view().hideMainGUI(GameMenuScene::IMMEDIATELY);
    });
    addContextListener(ShowNextLocationEvent::SHOW_NEXT_LOCATION_COMPLETE,
                       [this] { view().showMainGUI(GameMenuScene::IMMEDIATELY); });
    addContextListener(CenterWorldMapOnLocationEvent::TYPE, [this](const CenterWorldMapOnLocationEvent& event) {
        view().centerOnLocation(event.locationId);
    });

    addContextListener(TutorialStepEvent::STEP_COMPLETE, [this] { view().tutorialStepComplete(); });
    // The menu takes no touches from this event until `FINISHED_DIALOGUE`.
    addContextListener(DialogueEvent::ACTIVATE_DIALOGUE, [this] { view().dialogueActivated(); });
    addContextListener(DialogueEvent::FINISHED_DIALOGUE, [this] { view().dialogueFinished(); });
}

} // namespace tarrowind
