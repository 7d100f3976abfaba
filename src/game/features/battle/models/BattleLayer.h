#pragma once

#include "game/features/battle/Characters.h"
#include "proto/Forward.h"

namespace tarrowind {

/// One wave of enemies, each with the rewards that it will drop.
class BattleLayer {
public:
    /// The player's list may still be empty: the enemies keep the list itself.
    void parseTO(const proto::BattleLayerTO& layer, const std::shared_ptr<Characters>& playerCharacters);

    const Characters& enemies() const { return *_enemies; }
    std::weak_ptr<const Characters> side() const { return _enemies; }

private:
    std::shared_ptr<Characters> _enemies = std::make_shared<Characters>();
};

} // namespace tarrowind
