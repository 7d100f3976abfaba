/*
 * Finishes the tutorials in the player's data first, then wakes the scene that is showing: a
 * battle is told to resume, the game menu to refresh its location buttons. In other scenes no
 * event is dispatched.
 */
#include "game/features/guidance/tutorial/TutorialSkipCommand.h"

#include "game/core/Constants.h"
#include "game/core/GameMonitor.h"
#include "game/events/MapEvents.h"
#include "game/events/TutorialEvents.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/ui/SceneBase.h"

namespace tarrowind {

const std::vector<std::string>& TutorialSkipCommand::allTutorialKeys()
{
    using C = Constants;
    // Built on the first call and shared by later ones, so the returned reference stays valid. A
    // new tutorial key must be added here, or a skip leaves that tutorial unfinished.
    static const std::vector<std::string> keys{
        C::TUTORIAL_ACTIVATE_ADD_LANTERN,
        C::TUTORIAL_ACTIVATE_CALL_TO_ARMS,
        C::TUTORIAL_ACTIVATE_CHARACTER_INFO,
        C::TUTORIAL_ACTIVATE_ENCHANT_FORCED,
        C::TUTORIAL_ACTIVATE_ENCHANT_OPTIONAL,
        C::TUTORIAL_ACTIVATE_FIRST_BATTLE,
        C::TUTORIAL_ACTIVATE_OLD_TOWER,
        C::TUTORIAL_ACTIVATE_PAUSE_MENU,
        C::TUTORIAL_ACTIVATE_PVP_LOCATION,
        C::TUTORIAL_ACTIVATE_SKILL_ATTACK,
        C::TUTORIAL_ACTIVATE_CALL_TO_ARMS_STEP_BY_STEP,
    };
    return keys;
}

void TutorialSkipCommand::execute()
{
    // Every key is sent, also those that the player holds already.
    if (auto* player = AccountManager::instance().player())
        player->finishOnboarding(allTutorialKeys());
    // This part runs even when there is no player to record the keys for.
    if (GameMonitor::currentSceneName() == SceneBase::BATTLE)
        dispatch(ResumeBattleEvent());
    if (GameMonitor::currentSceneName() == SceneBase::GAME_MENU)
        dispatch(ButtonLocationMapEvent(ButtonLocationMapEvent::REFRESH));
}

} // namespace tarrowind
