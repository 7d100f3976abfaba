#pragma once

#include "base/Event.h"
#include "game/model/tutorial/TutorialModel.h"

#include <memory>

namespace tarrowind {

/// A tutorial has started, has ended, or is to be skipped with all the others.
struct TutorialEvent : Event {
    static constexpr EventType<TutorialEvent> ACTIVATED{"TutorialEvent.ACTIVATED"};
    static constexpr EventType<TutorialEvent> COMPLETE{"TutorialEvent.COMPLETE"};
    static constexpr EventType<TutorialEvent> SKIP_TUTORIALS{"TutorialEvent.SKIP_TUTORIALS"};

    TutorialEvent(EventType<TutorialEvent> type, TutorialInfo tutorialInfo, bool bubbles = false)
        : Event(type, bubbles), tutorialInfo(std::move(tutorialInfo))
    {
    }

    TutorialInfo tutorialInfo;
};

/// The tutorials were skipped while the battle scene was shown: the battle goes back to fighting, from whatever
/// step had held it.
struct ResumeBattleEvent : Event {
    static constexpr EventType<ResumeBattleEvent> TYPE{"ResumeBattleEvent.TYPE"};

    ResumeBattleEvent() : Event(TYPE) {}
};

/// The running tutorial has completed a step.
struct TutorialStepEvent : Event {
    static constexpr EventType<TutorialStepEvent> STEP_COMPLETE{"TutorialStepEvent.STEP_COMPLETE"};

    TutorialStepEvent(EventType<TutorialStepEvent> type, std::string stepId) : Event(type), stepId(std::move(stepId)) {}

    std::string stepId;
};

/// A step that has completed by itself asks for what its tap stood for. It bubbles from the step to the running
/// tutorial, whose mediator sends the event that it carries.
struct TutorialActionEvent : Event {
    static constexpr EventType<TutorialActionEvent> ACTION_EVENT{"ACTION_EVENT"};

    explicit TutorialActionEvent(std::shared_ptr<const Event> event)
        : Event(ACTION_EVENT, BUBBLES), event(std::move(event))
    {
    }

    std::shared_ptr<const Event> event;
};

/// The battle's skill bar tells each use of a skill; the skill tutorial waits for the first.
struct SkillAttackTutorialEvents {
    static constexpr EventType<Event> SKILL_BUTTON_CLICKED{"COMPLETE_TUTORIAL_STEP"};
};

} // namespace tarrowind
