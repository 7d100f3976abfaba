#include "game/features/collection/tarot/RequestTarotRefillCommand.h"

#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/events/MenuEvents.h"
#include "game/features/collection/tarot/RefillTarotRPCCommand.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/rpc/RequestManager.h"
#include "proto/Operations.h"

#include <fmt/format.h>

namespace tarrowind {

void RequestTarotRefillCommand::execute()
{
    _player = shared(signedInPlayer());
    _tarotId = _event->tarotId;
    const auto request = make<RefillTarotRPCCommand>(_tarotId);
    request->onSuccess = {*this, &RequestTarotRefillCommand::onRefilled};
    RequestManager::instance().sendRequest(request);
}

void RequestTarotRefillCommand::onRefilled(const proto::BaseResp& reply)
{
    auto& player = *_player;
    player.resetTarotUsedTimes(_tarotId);

    // The server has taken its price already. One that the balance here cannot cover would stop the
    // popup from ever closing; the next sync brings the true balance.
    const int gems = reply.respRefillTarot->gems;
    if (gems < 0 || gems > player.profile().gems())
        Debug::logError(fmt::format("The refill of {} cost {} gems, more than the {} held", _tarotId, gems,
                                    player.profile().gems()));
    else
        player.profile().spendGems(gems, Constants::SOURCE_REFILL_TAROT);

    dispatch(RefillTarotEvent(RefillTarotEvent::TAROTS_REFILLED));
    dispatch(GameMenuEvent(GameMenuEvent::REFRESH));
    dispatchCompleteSignal();
}

} // namespace tarrowind
