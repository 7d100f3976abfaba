#pragma once

/// What ties the battle's controls to the battle.

#include "engine/context/Mediator.h"
#include "game/features/battle/BattleService.h"
#include "game/features/battle/drops/DropsLayer.h"
#include "game/features/battle/hud/BattleAttackTimerBar.h"
#include "game/features/battle/hud/BattlePauseBar.h"
#include "game/features/battle/hud/BattleTargetDrawLayer.h"
#include "game/features/battle/hud/SkillBar.h"

namespace tarrowind {

/// Resumes or leaves the battle.
class BattlePauseBarMediator final : public Mediator<BattlePauseBar> {
    void initialize() override;

    Inject<BattleService> _battleService{*this};
};

/// Gives the layer its fighters, and switches it on while the battle runs or is paused.
class BattleTargetDrawLayerMediator final : public Mediator<BattleTargetDrawLayer> {
    void initialize() override;
};

/// Keeps the bar up to date, and casts the skill that is tapped.
class SkillBarMediator final : public Mediator<SkillBar> {
    void initialize() override;

    Inject<BattleService> _battleService{*this};
};

/// Gives the bar its fighters.
class BattleAttackTimerBarMediator final : public Mediator<BattleAttackTimerBar> {
    void initialize() override;
};

/// Has fallen enemies drop their rewards.
class DropsLayerMediator final : public Mediator<DropsLayer> {
    void initialize() override;

    Inject<BattleService> _battleService{*this};
};

} // namespace tarrowind
