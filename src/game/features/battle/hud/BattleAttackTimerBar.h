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
    /// Small enough that the enemies' heads end above the prompt of a target choice, 85 from the top.
    static constexpr double HEAD_SIZE = 34;
    /// Between the top of the game area and the player's heads.
    static constexpr double TOP_MARGIN = 4;
    /// How far a head reaches over the track's edge.
    static constexpr double HEAD_OVERLAP = 6;

    static void updateHeadState(const Character& fighter);

    void watch(Character& fighter, std::size_t index, double y);
    void moveHead(const Character& fighter, std::size_t index) const;

    std::shared_ptr<Image> _background;
    Scope _watching{*this};
};

} // namespace tarrowind
