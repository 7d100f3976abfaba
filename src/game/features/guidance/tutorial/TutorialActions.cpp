/*
 * Translates a step's action into a ready event: menu actions share one helper that fills in the
 * menu, and the location-button refresh builds a map event of its own.
 */
#include "game/features/guidance/tutorial/TutorialActions.h"

#include "game/events/MapEvents.h"
#include "game/events/MenuEvents.h"

namespace tarrowind {

std::shared_ptr<const Event> makeTutorialActionEvent(TutorialAction action)
{
    const auto show = [](MenuId menu) {
        return std::make_shared<const GameMenuSceneSwitchEvent>(GameMenuSceneSwitchEvent::SHOW, menu);
    };
    switch (action) {
    case TutorialAction::ShowAllHeroes: return show(MenuId::ALL_HEROES);
    case TutorialAction::ShowTeamEdit: return show(MenuId::TEAM_EDIT);
    case TutorialAction::ShowTeamSwapCards:
        // No team member picked, and no location.
        return show(MenuId::TEAM_SWAP_CARDS);
    case TutorialAction::ShowCallToArms: return show(MenuId::CALL_TO_ARMS);
    case TutorialAction::RefreshLocationButtons:
        return std::make_shared<const ButtonLocationMapEvent>(ButtonLocationMapEvent::REFRESH);
    }
    // A value outside the cases above gives null. With no default case, compilers that check enum
    // switches can report an action added without an event.
    return nullptr;
}

} // namespace tarrowind
