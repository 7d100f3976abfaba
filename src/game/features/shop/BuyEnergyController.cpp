/*
 * Sells energy for gems: it checks that the player can pay, takes the gems from the profile, sends
 * the request and, on success, stores the energy from the reply, tells the listeners and
 * completes.
 */
#include "game/features/shop/BuyEnergyController.h"

#include "game/core/Constants.h"
#include "game/events/EnergyRefillEvent.h"
#include "game/features/shop/BuyEnergyByGemsCommand.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/rpc/RequestManager.h"
#include "game/ui/popups/currency/Shortfall.h"
#include "proto/Operations.h"

namespace tarrowind {

void BuyEnergyController::execute()
{
    if (!affordsOrShowsShortfall(proto::Currency::CurrencyGems, _event->cost)) {
        dispatchCompleteSignal();
        return;
    }

    const auto request = make<BuyEnergyByGemsCommand>(_event->amount, _event->cost);
    const auto refill = [this](const proto::BaseResp& reply) {
        // The reply carries the new total, which replaces the profile's value; the amount bought
        // isn't added here.
        signedInProfile().setEnergy(*reply.respBuyEnergyByGems->energy);
        dispatch(EnergyRefillEvent());
        dispatchCompleteSignal();
    };
    request->onSuccess = {*this, refill};
    signedInProfile().spendGems(_event->cost, Constants::SOURCE_BUY_ENERGY);
    RequestManager::instance().sendRequest(request);
}

} // namespace tarrowind
