#pragma once

#include "base/Random.h"
#include "devserver/AccountStore.h"
#include "devserver/Player.h"
#include "proto/Operations.h"

#include <functional>

namespace tarrowind::devserver {

/// Outcomes that a control has settled ahead. Each is used once.
struct ForcedOutcomes {
    bool conflict = false;
    bool lostQuickCombat = false;
    /// Match makings still to answer with no match.
    int emptyMatchMakings = 0;
    std::optional<bool> gambleWon;
};

/// One request of a player who is logged in. An operation fills its part of `reply`, or throws a `Refusal`,
/// after which nothing that it changed is kept.
struct Call {
    const proto::BaseReq& request;
    proto::BaseResp& reply;
    Player& player;
    const World& world;
    AccountStore& store;
    Random& random;
    ForcedOutcomes& forced;
    /// Logs a problem that does not stop the request.
    std::function<void(const std::string&)> report;
};

} // namespace tarrowind::devserver
