#pragma once

#include "engine/context/Command.h"
#include "game/features/collection/tarot/TarotEvents.h"

namespace tarrowind {

namespace proto {
struct BaseResp;
}

class GamePlayer;

/// Asks the server for a tarot refill, and when it agrees gives the card its uses back and pays what it names. It
/// holds itself until the reply, and is no task: a reload's popup ends every task while the refill may still be
/// answered, and what the server took must be counted.
class RequestTarotRefillCommand final : public Command {
public:
    void execute() override;

private:
    void onRefilled(const proto::BaseResp& reply);

    InjectEvent<RefillTarotEvent> _event{*this};
    std::string _tarotId;
    std::shared_ptr<GamePlayer> _player;
};

} // namespace tarrowind
