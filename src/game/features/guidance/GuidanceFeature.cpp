/*
 * Fills the hooks through which the shell reaches the guidance code: the step before a battle
 * loads, the factory for tutorial steps, the skip command and the mediator of the skill attack
 * tutorial.
 */
#include "game/features/guidance/GuidanceFeature.h"

#include "engine/context/EventCommandMap.h"
#include "engine/context/MediatorMap.h"
#include "game/events/TutorialEvents.h"
#include "game/features/guidance/intro/ShowFirstLocationIntro.h"
#include "game/features/guidance/tutorial/TutorialSkipCommand.h"
#include "game/features/guidance/tutorial/TutorialStep.h"
#include "game/features/guidance/tutorial/popups/SkillAttackTutorial.h"
#include "game/shell/BattleEntrySteps.h"
#include "game/shell/FeatureRegistry.h"
#include "game/shell/tutorial/TutorialStepView.h"

namespace tarrowind {

void registerGuidanceFeature(FeatureRegistry& registry)
{
    // The hook holds a function rather than a task, so each call makes a fresh intro with its own
    // video player.
    BattleEntrySteps::instance().beforeLoad = [] { return make<ShowFirstLocationIntro>(); };

    TutorialStepView::factory() = [](const TutorialStepInfo& info, std::optional<Rect> focusRect,
                                     std::shared_ptr<DisplayObject> objectToShow) -> std::shared_ptr<TutorialStepView> {
        return TutorialStep::createStep(info, focusRect, std::move(objectToShow));
    };
    registry.commands.map<TutorialSkipCommand>(TutorialEvent::SKIP_TUTORIALS);
    registry.mediators.map<SkillAttackTutorial, SkillAttackTutorialMediator>();
}

} // namespace tarrowind
