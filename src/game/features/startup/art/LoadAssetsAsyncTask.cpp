#include "game/features/startup/art/LoadAssetsAsyncTask.h"

#include "game/events/LoadingEvents.h"
#include "game/features/startup/art/InstalledArt.h"
#include "game/model/ArtModel.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

void LoadAssetsAsyncTask::execute()
{
    dispatch(SetPreloaderTextEvent(Localization::getText("preloaderStartingText")));
    watchForDamage();

    // A missing folder throws, so all are queued before any load starts.
    const bool needsWorldMap = !signedInPlayer().ongoingBattle;
    auto& lobby = LobbyAssets::manager();
    lobby.enqueue("heroProfileImages");
    lobby.enqueue("ui");
    lobby.enqueueCommon("sounds");
    if (needsWorldMap)
        WorldMapAssets::manager().enqueue("worldmap");

    // The map's sheets take longest, so the workers get them first.
    if (needsWorldMap)
        load(WorldMapAssets::manager(), _worldMapProgress);
    load(lobby, _lobbyProgress);
}

void LoadAssetsAsyncTask::watchForDamage()
{
    InstalledArt::rememberSize();
    // Closable, because if the fault is in the pack itself, no download will mend it.
    ExtendedAssetManager::damagedFileFound.addOnce(*_artModel,
                                                   [] { InstalledArt::reportDamage(InstalledArt::Popup::Closable); });
}

void LoadAssetsAsyncTask::load(ExtendedAssetManager& pack, double& progress)
{
    ++_packCount;
    pack.loadQueue(*this, [this, &progress](double ratio) {
        progress = ratio;
        onProgress();
    });
}

void LoadAssetsAsyncTask::onProgress()
{
    const double combined = (_worldMapProgress + _lobbyProgress) / _packCount;
    dispatch(ResourcesEvent(ResourcesEvent::RESOURCE_LOADING_PROGRESS, combined));
    if (combined == 1) {
        UITheme::instance().mainAssetsInit();
        dispatchCompleteSignal();
    }
}

} // namespace tarrowind
