#pragma once

#include "engine/context/Mediator.h"
#include "game/features/battle/events/BattleLoadEvent.h"
#include "game/features/battle/scenes/BattleLoaderScene.h"

namespace tarrowind {

/// Passes the progress of a battle's loading on to its scene.
class BattleLoaderSceneMediator final : public Mediator<BattleLoaderScene> {
    void initialize() override
    {
        addContextListener(BattleLoadEvent::LOADING_PROGRESS,
                           [this](const BattleLoadEvent& event) { view().setProgress(event.loadingProgress); });
    }
};

} // namespace tarrowind
