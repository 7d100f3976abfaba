#pragma once

#include "game/features/collection/rewards/CollectionRewardEvents.h"
#include "game/tasks/AsyncTask.h"
#include "proto/Forward.h"

#include <vector>

namespace tarrowind {

class GamePlayer;

/// Claims a collection's rewards from the server and, when it agrees, gives them to the player one by one. The
/// server has applied them already, so nothing is reported back.
class CardCollectionRewardCommand final : public AsyncTask {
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
