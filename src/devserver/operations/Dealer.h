#pragma once

#include "devserver/operations/Call.h"

namespace tarrowind::devserver {

struct RolledRewards {
    std::vector<proto::BattleRewardTO> rewards;
    /// The guaranteed rewards that are among them.
    std::vector<std::string> resetRewardIds;
};

/// What a win at the location will give, with the ids of its cards already set aside.
RolledRewards rollRewards(Call& call, const proto::LocationTO& location);

/// Both sides at full strength, and the rewards spread over the layers.
proto::BattleTO dealBattle(Call& call, const proto::LocationTO& location,
                           const std::vector<proto::BattleRewardTO>& rewards);

} // namespace tarrowind::devserver
