#pragma once

#include "engine/context/Actor.h"

namespace tarrowind {

class BattleModel;

/// Swaps the enemies' assets between two layers.
class BattleLoadService final : public Actor {
public:
    void loadNextLayerEnemies(Callback<> onLoaded);
    /// Releases what only the current enemies need.
    void unloadEnemies();

private:
    Inject<BattleModel> _model{*this};
};

} // namespace tarrowind
