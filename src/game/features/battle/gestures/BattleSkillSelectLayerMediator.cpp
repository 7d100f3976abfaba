/*
 * Links the battle's requests for a target to the select layer and sends the answer back. Each
 * request first registers a one-time listener for its own kind of answer, then startChoice hides
 * the other fighters and opens the choice. When a fighter is picked, all fade back in and the
 * matching event goes out.
 */
#include "game/features/battle/gestures/BattleSkillSelectLayerMediator.h"

#include "engine/animation/Scheduler.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/events/SkillEvents.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/ui/controls/CharacterGraphic.h"

namespace tarrowind {

void BattleSkillSelectLayerMediator::initialize()
{
    addContextListener(SelectSkillTargetEvent::TYPE, &BattleSkillSelectLayerMediator::onSelectSkillTarget);
    addContextListener(SelectTarotTargetEvent::TYPE, &BattleSkillSelectLayerMediator::onSelectTarotTarget);
}

void BattleSkillSelectLayerMediator::onSelectSkillTarget(const SelectSkillTargetEvent& event)
{
    view().targetSelected.addOnce(*this, [this, caster = event.player](const std::shared_ptr<Character>& target) {
        showAllFighters();
        // Set before the event, since the gesture step takes the targets as known.
        caster->setCurrentSkillTargets({target});
        dispatch(DrawSkillGestureEvent(caster));
    });
    startChoice(event.targets, event.isEnemySelect);
}

void BattleSkillSelectLayerMediator::onSelectTarotTarget(const SelectTarotTargetEvent& event)
{
    view().targetSelected.addOnce(*this, [this](const std::shared_ptr<Character>& target) {
        showAllFighters();
        dispatch(TarotTargetSelectedEvent(target));
    });
    startChoice(event.targets, event.isEnemySelect);
}

void BattleSkillSelectLayerMediator::startChoice(const Characters& candidates, bool isEnemySelect)
{
    // A fade that an earlier choice left running would bring the others back.
    for (const auto& fighter : _battleModel->allFighters()) {
        mainScheduler().removeTweens(*fighter->graphic());
        fighter->graphic()->setAlpha(0);
    }
    // Must follow the loop above, which hides the candidates along with everyone else.
    for (const auto& candidate : candidates)
        candidate->graphic()->setAlpha(1);
    view().selectTargets(candidates, isEnemySelect);
}

void BattleSkillSelectLayerMediator::showAllFighters()
{
    // Takes half a second, so a new choice can begin before it ends; startChoice cancels it for
    // that reason.
    for (const auto& fighter : _battleModel->allFighters())
        mainScheduler().tween(*fighter->graphic(), 0.5, {.alpha = 1});
}

} // namespace tarrowind
