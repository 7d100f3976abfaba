#pragma once

#include "game/features/collection/tarot/TarotEvents.h"
#include "game/tasks/AsyncTask.h"

namespace tarrowind {

namespace proto {
struct BaseResp;
}

class GamePlayer;

/// Asks the server for a tarot refill, and when it agrees gives the card its uses back and pays what it names.
class RequestTarotRefillCommand final : public AsyncTask {
public:
    void execute() override;

private:
    void onRefilled(const proto::BaseResp& reply);

    InjectEvent<RefillTarotEvent> _event{*this};
    std::string _tarotId;
    /// The player who asked: one that a reload has replaced meanwhile takes the reply harmlessly.
    std::shared_ptr<GamePlayer> _player;
};

} // namespace tarrowind
