#pragma once

#include "engine/display/Container.h"
#include "game/features/battle/Characters.h"

namespace tarrowind {

class Image;

/// The track along which every fighter's head moves towards its next attack: the player's above, the enemies' below.
class BattleAttackTimerBar final : public Container {
public:
    BattleAttackTimerBar();

    void refreshTimerBar(const Characters& players, const Characters& enemies);

private:
    static constexpr double HEAD_SIZE = 42;
    /// How far a head reaches over the track's edge.
    static constexpr double HEAD_OVERLAP = 6;

    static void updateHeadState(const Character& fighter);

    void watch(Character& fighter, std::size_t index, double y);
    void moveHead(const Character& fighter, std::size_t index) const;

    std::shared_ptr<Image> _background;
    Scope _watching{*this};
};

} // namespace tarrowind
