#pragma once

#include "engine/context/Mediator.h"
#include "game/shell/tutorial/ActiveTutorial.h"
#include "game/shell/tutorial/Tutorial.h"

namespace tarrowind {

/// Tells the bus when a tutorial starts, and takes the tutorial away when it ends. It arrives with the layer,
/// so it hears the end before any task that waits for it.
class TutorialContainerMediator final : public Mediator<Tutorial> {
    void initialize() override
    {
        addViewListener(Tutorial::TUTORIAL_ACTIVATED, [this](const TutorialEvent& event) {
            dispatch(TutorialEvent(TutorialEvent::ACTIVATED, event.tutorialInfo));
        });
        addContextListener(TutorialEvent::COMPLETE, [this] { view().deactivateTutorial(); });
    }
};

/// Puts what the running tutorial tells on the bus: its end, the skip, each completed step and the events that a
/// step's tap stands for.
class ActiveTutorialMediator final : public Mediator<ActiveTutorial> {
    void initialize() override
    {
        relay(TutorialEvent::COMPLETE);
        addViewListener(ActiveTutorial::SKIP_TUTORIALS, [this](const TutorialEvent& event) {
            dispatch(TutorialEvent(TutorialEvent::SKIP_TUTORIALS, event.tutorialInfo));
        });
        addViewListener(ActiveTutorial::STEP_COMPLETE, [this](const TutorialStepEvent& event) {
            dispatch(TutorialStepEvent(TutorialStepEvent::STEP_COMPLETE, event.stepId));
        });
        addViewListener(TutorialActionEvent::ACTION_EVENT, [this](const TutorialActionEvent& event) {
            if (event.event)
                dispatch(*event.event);
        });
    }
};

} // namespace tarrowind
