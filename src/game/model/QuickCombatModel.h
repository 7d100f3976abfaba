#pragma once

#include "base/Object.h"

#include <string>
#include <vector>

namespace tarrowind {

class BattleRewardData;

/// The current quick combat, and the server's last verdict on one. The victory scene reads it when no battle is
/// loaded.
class QuickCombatModel final : public Object {
public:
    std::string locationId;
    /// False when a quick combat starts; true once the player has chosen a price and paid it.
    bool quickCombatExecuted = false;
    bool battleWon = false;
    /// Null until one has been fought.
    std::shared_ptr<const BattleRewardData> battleRewardData;
    /// The rewards whose guaranteed chance starts again.
    std::vector<std::string> resetRewardIds;
};

} // namespace tarrowind
