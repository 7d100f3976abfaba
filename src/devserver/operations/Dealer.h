#pragma once

#include "devserver/operations/Call.h"

namespace tarrowind::devserver {

struct RolledRewards {
    proto::List<proto::BattleRewardTO> rewards;
    /// The guaranteed rewards that are among them.
    proto::List<proto::Text> resetRewardIds;
};

/// What a win at the location will give, with the ids of its cards already set aside.
RolledRewards rollRewards(Call& call, const proto::LocationTO& location);

/// Both sides at full strength, and the rewards spread over the layers.
proto::BattleTO dealBattle(Call& call, const proto::LocationTO& location,
                           const proto::List<proto::BattleRewardTO>& rewards);

} // namespace tarrowind::devserver
