#include "game/features/battle/entry/GoToBattleContentMediator.h"

#include "game/events/BuyEnergyEvent.h"
#include "game/events/MapLocationEvent.h"

namespace tarrowind {

void GoToBattleContentMediator::initialize()
{
    // Menu switches need no relay: they bubble to the menu.
    relay(MapLocationEvent::ENTER);
    addViewListener(GoToBattleContent::SHOW_QUICK_COMBAT, [this](const ShowQuickCombatEvent& event) {
        dispatch(ShowQuickCombatEvent(ShowQuickCombatEvent::SHOW_QUICK_COMBAT, event.locationId));
    });
    addContextListener(BuyEnergyEvent::BUY, [this] { view().enableAttackButtonStaminaContainer(); });
}

} // namespace tarrowind
