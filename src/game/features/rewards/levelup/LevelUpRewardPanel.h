#pragma once

#include "engine/display/Container.h"
#include "proto/Forward.h"

namespace tarrowind {

/// A level's coins or gems: first the picture alone, then its box and amount. The origin is the middle of its top.
class LevelUpRewardPanel final : public Container {
public:
    /// How far the box and the amount sink.
    static constexpr double DROP = 30;

    LevelUpRewardPanel(proto::BattleRewardTypeTO rewardType, int rewardAmount);

    Signal<> animationFinishedSignal;

    void extendBorder();

private:
    std::shared_ptr<DisplayObject> _box;
    std::shared_ptr<DisplayObject> _amount;
};

} // namespace tarrowind
