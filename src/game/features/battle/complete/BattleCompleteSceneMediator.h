#pragma once

#include "engine/context/Mediator.h"
#include "game/features/battle/scenes/BattleCompleteScene.h"

namespace tarrowind {

class BattleModel;
class QuickCombatModel;
class TimedLocationModel;

/// Fills the victory scene from the battle or the quick combat, and turns its buttons into events.
class BattleCompleteSceneMediator final : public Mediator<BattleCompleteScene> {
protected:
    void initialize() override;

private:
    /// False when neither model has a result.
    bool fillScene();

    Inject<BattleModel> _battleModel{*this};
    Inject<QuickCombatModel> _quickCombatModel{*this};
    Inject<TimedLocationModel> _timedLocationModel{*this};
};

} // namespace tarrowind
