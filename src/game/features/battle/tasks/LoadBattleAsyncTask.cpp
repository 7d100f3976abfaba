/*
 * Queues the asset packs of the model's battle, loads them and passes the progress on as events.
 * When all is loaded, it prepares the effect layer and the background width on the model and
 * completes. The model has to hold the battle before execute, because the background id and the
 * fighters are read from it.
 */
#include "game/features/battle/tasks/LoadBattleAsyncTask.h"

#include "engine/display/Container.h"
#include "engine/render/Texture.h"
#include "game/core/Debug.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/events/BattleLoadEvent.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/utils/DeviceHelper.h"
#include "platform/Timers.h"

namespace tarrowind {

void LoadBattleAsyncTask::execute()
{
    AudioHelper::instance().loadSounds(
        {AudioHelper::SFX_SHOOT_HIT, AudioHelper::SFX_SHOOT_START, AudioHelper::SFX_MAGIC, AudioHelper::SFX_SLICE_HIT});
    _startTime = monotonicTime();

    auto& assets = BattleAssets::manager();
    try {
        // The try block covers the background alone: an exception from one of the packs queued
        // below would leave execute.
        assets.enqueue("backgrounds/" + _battleModel->backgroundId());
    } catch (const std::runtime_error& error) {
        // The battle is paid for, so it is fought all the same. The lack is reported after the load.
        Debug::logWarning(error.what());
    }
    assets.enqueue("battleui");
    BattleAssets::enqueueCharacters(cardsOf(_battleModel->playerCharacters()));
    BattleAssets::enqueueCharacters(cardsOf(_battleModel->currentEnemies()));
    assets.loadQueue(*this, &LoadBattleAsyncTask::onProgress);
}

void LoadBattleAsyncTask::onProgress(double ratio)
{
    dispatch(BattleLoadEvent(BattleLoadEvent::LOADING_PROGRESS, ratio));
    // Reports below 1 end here. The steps below need the finished load, as the background is
    // measured from its textures.
    if (ratio < 1)
        return;

    Debug::log("Battle assets load time: " + std::to_string(toInt64(monotonicTime() - _startTime)) + "ms");
    _battleModel->effectLayer = make<Container>();
    _battleModel->backgroundBackWidth = measureBackPlane();
    dispatchCompleteSignal();
}

double LoadBattleAsyncTask::measureBackPlane() const
{
    const auto& assets = BattleAssets::manager();
    const std::string tilePrefix = _battleModel->backgroundId() + "Back";
    // The tiles of all rows share the prefix, so their number divided by the rows gives the
    // columns: with 3 rows, for example, 12 textures make 4 columns.
    const int columns = static_cast<int>(assets.getTextures(tilePrefix).size()) / BattleModel::BACKGROUND_NUMROWS;
    // Without this return, the tile index below would be -1. The game's width stands in for the
    // missing background, so the battle can still go on.
    if (columns == 0) {
        Debug::logError("No background textures found for " + _battleModel->backgroundId());
        return DeviceHelper::gameWidth();
    }
    // Only the last column may be narrower than a tile.
    const double lastWidth = assets.getTexture(tilePrefix + std::to_string(columns - 1))->width();
    // With 4 columns, three count as full tiles and the measured width of tile 3 is added.
    return BattleModel::BACKGROUND_TILESIZE * (columns - 1) + lastWidth;
}

} // namespace tarrowind
