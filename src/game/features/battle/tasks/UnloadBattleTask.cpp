/*
 * Deletes the battle's sounds, tells the service and the model to unload, and purges the battle
 * assets last, after both have been told.
 */
#include "game/features/battle/tasks/UnloadBattleTask.h"

#include "game/features/battle/BattleService.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/audio/AudioHelper.h"

namespace tarrowind {

void UnloadBattleTask::execute()
{
    // The same list as in LoadBattleAsyncTask; a sound added there has to be added here to be
    // released.
    AudioHelper::instance().deleteSounds(
        {AudioHelper::SFX_SHOOT_HIT, AudioHelper::SFX_SHOOT_START, AudioHelper::SFX_MAGIC, AudioHelper::SFX_SLICE_HIT});
    _battleService->onUnload();
    _battleModel->onBattleUnload();
    BattleAssets::purge();
}

} // namespace tarrowind
