#pragma once

#include "base/Event.h"
#include "game/model/tutorial/TutorialModel.h"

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

/// The running tutorial has completed a step.
struct TutorialStepEvent : Event {
    static constexpr EventType<TutorialStepEvent> STEP_COMPLETE{"TutorialStepEvent.STEP_COMPLETE"};

    TutorialStepEvent(EventType<TutorialStepEvent> type, std::string stepId) : Event(type), stepId(std::move(stepId)) {}

    std::string stepId;
};

} // namespace tarrowind
