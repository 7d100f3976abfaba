/*
 * Connects the context's dialogue events to the view's methods and turns the view's end signal
 * into a context event.
 */
#pragma once

#include "engine/context/Mediator.h"
#include "game/dialogue/DialogueView.h"
#include "game/events/DialogueEvent.h"

namespace tarrowind {

/// Has the view play the dialogues that are announced, and announces their end.
class DialogueViewMediator final : public Mediator<DialogueView> {
    void initialize() override
    {
        addContextListener(DialogueEvent::ACTIVATE_DIALOGUE,
                           [this](const DialogueEvent& event) { view().showDialogue(event.dialogue); });
        addContextListener(DialogueEvent::SKIP_DIALOG, [this] { view().dialogueSkip(); });
        addContextListener(DialogueEvent::REMOVE_DIALOGUE, [this] { view().removeDialog(); });
        // The view's plain event stays local to it; the rest of the game hears
        // `FINISHED_DIALOGUE`, sent here without a dialogue attached.
        addViewListener(DialogueView::DIALOGUE_FINISHED,
                        [this] { dispatch(DialogueEvent(DialogueEvent::FINISHED_DIALOGUE)); });
    }
};

} // namespace tarrowind
