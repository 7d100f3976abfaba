#pragma once

#include "base/Object.h"

#include <cstdint>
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
    /// The profile's ticket for the rewards of a won verdict, which it holds back until they are added; 0 for none.
    std::uint64_t heldBackRewards = 0;
};

} // namespace tarrowind
