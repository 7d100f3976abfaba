#pragma once

#include "base/Object.h"

#include <string>

namespace tarrowind {

class BattleRewardData;

/// The last quick combat, as far as the victory scene shows it.
class QuickCombatModel final : public Object {
public:
    std::string locationId;
    /// Null until one has been fought.
    std::shared_ptr<const BattleRewardData> battleRewardData;
};

} // namespace tarrowind
