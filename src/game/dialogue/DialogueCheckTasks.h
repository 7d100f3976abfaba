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
    DialogueCheckAsyncTask(proto::DialogTiggerTypeTO triggerType, std::string locationId)
        : _check{triggerType, std::move(locationId)}
    {
    }

    void execute() override;

private:
    DialogueCheckData _check;
};

/// The same for the running battle's location and layer.
class DialogueCheckInBattleAsyncTask final : public DialogueFinishedCheckAsyncTask {
public:
    explicit DialogueCheckInBattleAsyncTask(proto::DialogTiggerTypeTO triggerType) : _triggerType(triggerType) {}

    void execute() override;

private:
    Inject<BattleModel> _battleModel{*this};
    proto::DialogTiggerTypeTO _triggerType;
};

} // namespace tarrowind
