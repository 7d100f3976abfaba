/*
 * Carries a chosen evolution, as the card, the ids of the cards to give up and the currency, from
 * the screen's mediator to the command that runs it.
 */
#pragma once

#include "base/Event.h"

#include <memory>
#include <vector>

namespace tarrowind {

class CharacterCard;

/// The player has picked an evolution's materials and its currency (-1 for none).
struct EvolveCharacterRequestEvent : Event {
    static constexpr EventType<EvolveCharacterRequestEvent> EVOLVE_CHARACTER_REQUEST{
        "EvolveCharacterRequestEvent.EVOLVE_CHARACTER_REQUEST"};

    EvolveCharacterRequestEvent(std::shared_ptr<CharacterCard> card, std::vector<int> materialIds, int currency)
        : Event(EVOLVE_CHARACTER_REQUEST), characterCard(std::move(card)), characterMaterialIds(std::move(materialIds)),
          currency(currency)
    {
    }

    // The fields are const, so no listener can alter the request for the next one.
    const std::shared_ptr<CharacterCard> characterCard;
    const std::vector<int> characterMaterialIds;
    const int currency;
};

} // namespace tarrowind
