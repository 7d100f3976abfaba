/*
 * Takes the player's level-ups and holds the task open until the popup for them is closed; without
 * one, it completes at once. From level 4 to 6 there is one popup, for 6.
 */
#include "game/features/rewards/levelup/LevelUpCheckASyncTask.h"

#include "engine/ui/PopUpManager.h"
#include "game/core/Constants.h"
#include "game/core/EventTracker.h"
#include "game/features/rewards/levelup/LevelUpPopup.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "proto/Tuning.h"

namespace tarrowind {

void LevelUpCheckASyncTask::execute()
{
    // Read before levelUp, which changes the level; the event needs both values.
    const int oldLevel = signedInProfile().level();
    if (!signedInPlayer().levelUp()) {
        dispatchCompleteSignal();
        return;
    }

    // Only a level with a template is ever reached.
    const auto& level = *GameContent::instance().getPlayerLevelTemplate(signedInProfile().level());
    EventTracker::logEvent(Constants::EVENT_LEVEL_UP, {{"newLevel", level.level}, {"oldLevel", oldLevel}});

    const auto popup = make<LevelUpPopup>(level);
    // The task completes only here once a popup is shown.
    popup->addEventListenerOnce(PopupBase::POP_UP_CLOSE, *this, [this] { dispatchCompleteSignal(); });
    PopUpManager::instance().addPopUp(popup);
}

} // namespace tarrowind
