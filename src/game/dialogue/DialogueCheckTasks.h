#pragma once

#include "game/dialogue/DialogueService.h"
#include "game/tasks/AsyncTask.h"

namespace tarrowind {

/// Waits for the end of the dialogue that is playing, if one is.
class DialogueFinishedCheckAsyncTask : public AsyncTask {
public:
    void execute() override;

protected:
    Inject<DialogueService> _dialogueService{*this};
};

/// Plays the location's dialogue for the trigger, if the player has not seen it.
class DialogueCheckAsyncTask final : public DialogueFinishedCheckAsyncTask {
public:
    DialogueCheckAsyncTask(proto::DialogTiggerTypeTO triggerType, std::string locationId, bool isLastLayer = false)
        : _check{.triggerType = triggerType, .locationId = std::move(locationId), .isLastLayer = isLastLayer}
    {
    }

    void execute() override;

private:
    DialogueCheckData _check;
};

} // namespace tarrowind
