/*
 * Connects the victory scene with the models: results go in through fillScene(), and the scene's
 * buttons come out as events. The repeat button only asks for a currency check, and the scene is
 * disabled when the repeat event itself arrives. With nothing to show, the mediator waits for the
 * scene transfer to complete and then leaves.
 */
#include "game/features/battle/complete/BattleCompleteSceneMediator.h"

#include "game/events/BattleResultEvents.h"
#include "game/events/SceneTransferCompleteEvent.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/model/QuickCombatModel.h"
#include "game/model/content/GameContent.h"
#include "game/model/rewards/BattleRewardData.h"
#include "game/model/timed/TimedLocationModel.h"

namespace tarrowind {

void BattleCompleteSceneMediator::initialize()
{
    addContextListener(RepeatBattleEvent::TYPE, [this] { view().setEnabled(false); });
    // Only the first close counts, while the repeat button stays connected, as a currency check
    // can end without a repeat.
    view().closeTriggered.addOnce(*this, [this] { dispatch(ExitBattleEvent(view().isQuickCombat())); });
    view().repeatTriggered.add(*this, [this] { dispatch(BattleCheckCurrencyEvent()); });

    if (!fillScene()) {
        addContextListener(SceneTransferCompleteEvent::TYPE, [this] {
            // Removed first, so that a later transfer does not cause a second exit.
            removeContextListener(SceneTransferCompleteEvent::TYPE);
            dispatch(ExitBattleEvent(false));
        });
    }
}

bool BattleCompleteSceneMediator::fillScene()
{
    // An empty battle model means a quick combat. The same flag picks rewards and location, so the
    // two are not mixed.
    const bool isQuickCombat = _battleModel->layers().empty();
    const auto& rewards = isQuickCombat ? _quickCombatModel->battleRewardData : _battleModel->battleRewardData();
    if (!rewards)
        return false;
    const auto* const location = GameContent::instance().getMapLocation(isQuickCombat ? _quickCombatModel->locationId
                                                                                      : _battleModel->locationId());
    if (!location)
        return false;

    // The repeat is entered with stamina, so a price in gems or coins rules it out.
    const bool costsOnlyStamina = location->gemsCost <= 0 && location->coinsCost <= 0;
    const bool canRepeat =
        !isQuickCombat && costsOnlyStamina && _timedLocationModel->canEnterTimedLocation(location->id);
    view().populateData(*rewards, location->energyCost, canRepeat, *location, isQuickCombat);
    return true;
}

} // namespace tarrowind
