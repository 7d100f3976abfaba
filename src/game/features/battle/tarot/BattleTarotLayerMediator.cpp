/*
 * Joins the layer to the battle's events: a tap becomes a ClickUseTarotButtonEvent, and four
 * context events become calls on the view. It keeps no state and filters nothing.
 */
#include "game/features/battle/tarot/BattleTarotLayerMediator.h"

#include "game/features/battle/events/BattleEvents.h"
#include "game/features/battle/events/TarotEvents.h"

namespace tarrowind {

void BattleTarotLayerMediator::initialize()
{
    view().tarotClickedSignal.add(*this, [this] { dispatch(ClickUseTarotButtonEvent()); });

    // The layer uses the bare pointer only during the call, so the event keeps its ownership.
    addContextListener(InitBattleEvent::TYPE,
                       [this](const InitBattleEvent& event) { view().addTarotUI(event.npcTarot.get()); });
    addContextListener(BattleStateEvent::STATE_CHANGE,
                       [this](const BattleStateEvent& event) { view().onBattleStateChanged(event.state); });
    addContextListener(AddTarotEffectEvent::TYPE,
                       [this](const AddTarotEffectEvent& event) { view().addTarotEffect(event); });
    addContextListener(RemovePlayerTarotButtonEvent::TYPE, [this] { view().removePlayerTarotButton(); });
}

} // namespace tarrowind
