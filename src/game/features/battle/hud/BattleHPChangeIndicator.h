#pragma once

#include "engine/display/Container.h"

namespace tarrowind {

/// The number that floats over a fighter whose health has changed. It shows nothing yet.
class BattleHPChangeIndicator final : public Container {
public:
    explicit BattleHPChangeIndicator(bool /*isFacingRight*/) {}

    /// A positive amount is a loss.
    void showHPChange(double /*amount*/, bool /*isBonusDamage*/, double /*ratio*/) { removeFromParent(true); }
};

} // namespace tarrowind
