#pragma once

#include "game/tasks/AsyncTask.h"

namespace tarrowind {

class ArtModel;
class ExtendedAssetManager;

/// Loads the lobby pack and, unless a battle is to be resumed, the world map's; then builds the theme.
class LoadAssetsAsyncTask final : public AsyncTask {
public:
    void execute() override;

private:
    void watchForDamage();
    void load(ExtendedAssetManager& pack, double& progress);
    void onProgress();

    Inject<ArtModel> _artModel{*this};
    double _lobbyProgress = 0;
    double _worldMapProgress = 0;
    int _packCount = 0;
};

} // namespace tarrowind
