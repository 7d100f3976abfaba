#pragma once

#include "game/features/battle/Characters.h"
#include "proto/Forward.h"

namespace tarrowind {

/// One wave of enemies, each with the rewards that it will drop.
class BattleLayer {
public:
    /// The player's list may still be empty: the enemies keep the list itself.
    void parseTO(const proto::BattleLayerTO& layer, const std::shared_ptr<Characters>& playerCharacters);

    /// Cards, gems, resources and tarot cards fall out of the enemies; coins and experience are paid at the end.
    static bool isDropped(const proto::BattleRewardTO& reward);
    /// What the loot bag counts once the layer has fallen: the amounts of its dropped rewards.
    static int droppedAmount(const proto::BattleLayerTO& layer);

    const Characters& enemies() const { return *_enemies; }
    std::weak_ptr<const Characters> side() const { return _enemies; }

private:
    std::shared_ptr<Characters> _enemies = std::make_shared<Characters>();
};

} // namespace tarrowind
