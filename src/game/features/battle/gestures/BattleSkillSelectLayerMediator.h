#pragma once

#include "engine/context/Mediator.h"
#include "game/features/battle/gestures/BattleSkillSelectLayer.h"

namespace tarrowind {

class BattleModel;
struct SelectSkillTargetEvent;
struct SelectTarotTargetEvent;

/// Runs the choice of a skill's or a tarot card's target, with only the candidates in sight.
class BattleSkillSelectLayerMediator : public Mediator<BattleSkillSelectLayer> {
protected:
    void initialize() override;

private:
    void onSelectSkillTarget(const SelectSkillTargetEvent& event);
    void onSelectTarotTarget(const SelectTarotTargetEvent& event);
    void startChoice(const Characters& candidates, bool isEnemySelect);
    void showAllFighters();

    Inject<BattleModel> _battleModel{*this};
};

} // namespace tarrowind
