/*
 * Opens the confirmation and, if it is accepted, sells by card id.
 */
#include "game/features/team/SellCharacterCommand.h"

#include "engine/ui/PopUpManager.h"
#include "game/events/MenuEvents.h"
#include "game/features/team/popups/SellHeroPopUp.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"

namespace tarrowind {

void SellCharacterCommand::execute()
{
    const auto& card = *_event->card;
    const auto popUp = make<SellHeroPopUp>(card.sellPrices(), Callback<>{*this, [this, id = card.id()] { sell(id); }});

    // The pop-up outlives execute and calls back into this command, which therefore has to stay
    // alive until the pop-up is disposed of, whether or not the player confirmed.
    detain();
    popUp->disposing.add(*this, [this] { release(); });
    PopUpManager::instance().addPopUp(popUp);
}

void SellCharacterCommand::sell(int cardId)
{
    signedInPlayer().disenchantCard(cardId);
    dispatch(GameMenuSceneSwitchEvent(GameMenuSceneSwitchEvent::SHOW, MenuId::PREVIOUS, {}, true, true));
}

} // namespace tarrowind
