#pragma once

#include "engine/context/Mediator.h"
#include "game/events/MapEvents.h"
#include "game/events/MenuEvents.h"
#include "game/features/growth/evolve/EvoMaterialDetailsPopUp.h"
#include "game/features/growth/evolve/EvolveCharacterRequestEvent.h"
#include "game/features/growth/evolve/SelectEvolveCardsView.h"

namespace tarrowind {

/// Sends the first evolution that the screen asks for, and keeps the screen still until the reply moves the menu on.
class SelectEvolveCardsViewMediator final : public Mediator<SelectEvolveCardsView> {
protected:
    void initialize() override
    {
        view().evolveClickedSignal.addOnce(*this, [this](const std::vector<int>& ids, int currency) {
            view().lockWhileEvolving();
            dispatch(EvolveCharacterRequestEvent(view().characterCard, ids, currency));
        });
    }
};

/// Passes the popup's way out on to the game: to the call to arms, or to the map centred on a place.
class EvoMaterialDetailsPopUpMediator final : public Mediator<EvoMaterialDetailsPopUp> {
protected:
    void initialize() override
    {
        relay(GameMenuSceneSwitchEvent::SHOW);
        addViewListener(CenterWorldMapOnLocationEvent::TYPE, [this](const CenterWorldMapOnLocationEvent& event) {
            dispatch(event);
            dispatch(GameMenuSceneSwitchEvent(GameMenuSceneSwitchEvent::SHOW, MenuId::MAP));
        });
    }
};

} // namespace tarrowind
