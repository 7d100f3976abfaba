#pragma once

#include "engine/context/Mediator.h"
#include "game/features/battle/BattleService.h"
#include "game/features/battle/scene/BattleScene.h"

namespace tarrowind {

/// Passes the battle's events to its scene, and the scene's three controls back to the battle.
class BattleSceneMediator final : public Mediator<BattleScene> {
    void initialize() override;
    void onInitBattle(const InitBattleEvent& event);
    void offerAutoPlay();

    Inject<BattleService> _battleService{*this};
};

} // namespace tarrowind
