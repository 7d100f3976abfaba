#pragma once

#include "game/tasks/AsyncTask.h"

namespace tarrowind {

class ExtendedAssetManager;

/// Loads the lobby pack and, unless a battle is to be resumed, the world map's; then builds the theme.
class LoadAssetsAsyncTask final : public AsyncTask {
public:
    void execute() override;

private:
    void load(ExtendedAssetManager& pack, double& progress);
    void onProgress();

    double _lobbyProgress = 0;
    double _worldMapProgress = 0;
    int _packCount = 0;
};

} // namespace tarrowind
