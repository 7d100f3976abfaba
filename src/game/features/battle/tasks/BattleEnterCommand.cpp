/*
 * Decides whether a location may be entered and queues either the whole way into the fight or just
 * a transfer to the game menu. The way in disables the current scene, fades the music and runs an
 * optional extra step. Then it enters the location while the loader scene comes up, and
 * OnwardFromEntryCommand takes over.
 */
#include "game/features/battle/tasks/BattleEnterCommand.h"

#include "game/core/Debug.h"
#include "game/events/SceneEvents.h"
#include "game/features/battle/tasks/BattleLoadCommand.h"
#include "game/features/battle/tasks/EnterMapLocationAsyncTask.h"
#include "game/features/battle/tasks/LoadBattleAsyncTask.h"
#include "game/features/battle/tasks/OnwardFromEntryCommand.h"
#include "game/features/battle/tasks/StartFightCommand.h"
#include "game/model/RuleErrors.h"
#include "game/shell/BattleEntrySteps.h"
#include "game/tasks/GenericTasks.h"
#include "game/ui/audio/AudioHelper.h"

namespace tarrowind {

void BattleEnterCommand::execute()
{
    // A new menu serves whichever scene asked, and whatever that had disabled in expectation of the battle.
    if (mayEnter())
        addEntry();
    else
        addTask(make<DispatchEventTask>(SceneTransferEvent(SceneTransferEvent::SCENE_GAME_MENU)));
    BatchCommand::execute();
}

// The rule check reports a refusal by throwing. Only UnexpectedStateException becomes a logged
// false here; other exceptions pass through to the caller.
bool BattleEnterCommand::mayEnter() const
{
    try {
        EnterMapLocationAsyncTask::checkRules(_event->locationId, _event->currency);
        return true;
    } catch (const UnexpectedStateException& error) {
        const auto code = std::to_string(error.errorCode);
        Debug::logError("Cannot enter " + _event->locationId + ": rule error " + code, Debug::CHANNEL_DEBUG, code);
        return false;
    }
}

void BattleEnterCommand::addEntry()
{
    constexpr double MUSIC_FADE_SECONDS = 1;

    addTask(make<DispatchEventTask>(DisableCurrentSceneEvent()));
    addTask(make<ExecuteFunctionTask>(
        *this, [=] { AudioHelper::instance().stopSound(AudioHelper::MUSIC_GAME_BG, MUSIC_FADE_SECONDS); }));
    // The hook may be unset. It is called now, while the sequence is being built, and the task it
    // returns runs in its turn.
    if (const auto& beforeLoad = BattleEntrySteps::instance().beforeLoad)
        addTask(beforeLoad());

    const auto entry = make<EnterMapLocationAsyncTask>(_event->locationId, _event->currency);
    const auto departure = make<BatchCommand>(PARALLEL, "LoadBattleParallel");
    // The entry and the loader scene overlap, so the player does not wait for one after the other.
    // The sequence goes on when both are done.
    departure->addTask(entry);
    departure->addTask(make<BattleLoadCommand>());
    addTask(departure);

    // This gets the same entry task that ran in the batch. The loading and the start of the fight
    // are handed over to it and not queued here, so this command does not run them itself.
    addTask(make<OnwardFromEntryCommand>(
        entry, std::vector<std::shared_ptr<Task>>{make<LoadBattleAsyncTask>(),
                                                  make<StartFightCommand>(StartFightCommand::Occasion::Entry)}));
}

} // namespace tarrowind
