#pragma once

#include "game/tasks/AsyncTask.h"
#include "proto/Dialogs.h"

namespace tarrowind {

// Story dialogues are not built yet: none ever plays, so each of these completes at once.

/// Plays the location's dialogue for the trigger, if the player has not seen it.
class DialogueCheckAsyncTask final : public AsyncTask {
public:
    DialogueCheckAsyncTask(proto::DialogTiggerTypeTO /*triggerType*/, const std::string& /*locationId*/) {}

    void execute() override { dispatchCompleteSignal(); }
};

/// The same for the running battle's location and layer.
class DialogueCheckInBattleAsyncTask final : public AsyncTask {
public:
    explicit DialogueCheckInBattleAsyncTask(proto::DialogTiggerTypeTO /*triggerType*/) {}

    void execute() override { dispatchCompleteSignal(); }
};

/// Waits for the end of the dialogue that is playing, if one is.
class DialogueFinishedCheckAsyncTask final : public AsyncTask {
public:
    void execute() override { dispatchCompleteSignal(); }
};

} // namespace tarrowind
