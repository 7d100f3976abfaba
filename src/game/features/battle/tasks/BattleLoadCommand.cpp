/*
 * Brings up the loader scene and then purges the world map's assets, one step after the other.
 */
#include "game/features/battle/tasks/BattleLoadCommand.h"

#include "game/events/SceneEvents.h"
#include "game/events/SceneTransferCompleteEvent.h"
#include "game/tasks/GenericTasks.h"
#include "game/ui/assets/AssetPacks.h"

namespace tarrowind {

void BattleLoadCommand::execute()
{
    addTask(make<DispatchEventTask>(SceneTransferEvent(SceneTransferEvent::SCENE_BATTLE_LOADER)));
    // Without this wait the purge could take assets that the outgoing scene still shows.
    addTask(make<WaitForEventTask>(SceneTransferCompleteEvent::TYPE));
    addTask(make<ExecuteFunctionTask>(*this, [] { WorldMapAssets::purge(); }));
    BatchCommand::execute();
}

} // namespace tarrowind
