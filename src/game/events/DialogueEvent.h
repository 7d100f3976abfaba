#pragma once

#include "base/Event.h"

#include <memory>

namespace tarrowind {

class Dialogue;

/// The course of a story dialogue.
struct DialogueEvent : Event {
    static constexpr EventType<DialogueEvent> NO_DIALOGUE{"DialogueEvent.NO_DIALOGUE"};
    static constexpr EventType<DialogueEvent> ACTIVATE_DIALOGUE{"DialogueEvent.ACTIVATE_DIALOGUE"};
    static constexpr EventType<DialogueEvent> FINISHED_DIALOGUE{"DialogueEvent.FINISHED_DIALOGUE"};
    /// Takes it away unfinished.
    static constexpr EventType<DialogueEvent> REMOVE_DIALOGUE{"DialogueEvent.REMOVE_DIALOGUE"};
    /// Finishes it at once.
    static constexpr EventType<DialogueEvent> SKIP_DIALOG{"DialogEvent.FORCE_CLOSE_DIALOG"};

    explicit DialogueEvent(EventType<DialogueEvent> type, std::shared_ptr<const Dialogue> dialogue = nullptr)
        : Event(type), dialogue(std::move(dialogue))
    {
    }

    /// Only on activation.
    std::shared_ptr<const Dialogue> dialogue;
};

} // namespace tarrowind
