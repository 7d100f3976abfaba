#pragma once

#include "game/ui/SpriteBase.h"
#include "proto/Forward.h"

#include <vector>

namespace tarrowind {

class Character;
class DropAnimator;
class Image;

/// The bag of loot with its counter, and the rewards that fly into it from fallen enemies.
class DropsLayer final : public SpriteBase {
public:
    DropsLayer() : SpriteBase(false) {}

    int numRewards() const { return _numRewards; }
    void setNumRewards(int count);
    /// An enemy drops its rewards once, however often it dies.
    void playDropAnimation(Character& enemy, bool withCoinBurst);

    /// The amounts of the pieces that a reward breaks into: never as many as forty.
    static std::vector<int> splitIntoPieces(int amount);

private:
    static std::shared_ptr<Image> createPieceImage(const proto::BattleRewardTO& reward);

    void onInitialize() override;
    void addDoubleRewardBadge();
    void throwPiece(std::shared_ptr<Image> image, int amount, Point start, double delay);
    void onDispose() override;

    std::shared_ptr<Image> _bag;
    std::shared_ptr<Label> _counter;
    std::vector<std::shared_ptr<DropAnimator>> _animators;
    int _numRewards = 0;
};

} // namespace tarrowind
