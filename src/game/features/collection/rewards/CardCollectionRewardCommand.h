#pragma once

#include "engine/context/Command.h"
#include "game/features/collection/rewards/CollectionRewardEvents.h"
#include "proto/Forward.h"

#include <vector>

namespace tarrowind {

class GamePlayer;

/// Claims a collection's rewards from the server and, when it agrees, gives them to the player one by one. The
/// server has applied them already, so nothing is reported back. It holds itself until the reply, and is no task: a
/// reload's popup ends every task while the claim may still be answered, and what the server paid must be counted.
class CardCollectionRewardCommand final : public Command {
public:
    void execute() override;

private:
    void onClaimed(const proto::BaseResp& reply);
    void applyReward(const proto::CardCollectionRewardTO& reward);

    InjectEvent<CardCollectionRewardClaimRequestEvent> _event{*this};
    std::string _requestedId;
    /// The player who claimed: one that a reload has replaced meanwhile takes the reply harmlessly.
    std::shared_ptr<GamePlayer> _player;
    std::vector<std::int32_t> _generatedIds;
    std::size_t _cardCursor = 0;
};

} // namespace tarrowind
