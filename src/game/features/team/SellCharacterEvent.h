#pragma once

#include "base/Event.h"

#include <memory>

namespace tarrowind {

class CharacterCard;

/// The player wishes to sell one of their cards.
struct SellCharacterEvent : Event {
    static constexpr EventType<SellCharacterEvent> TYPE{"SellCharacterEvent.TYPE"};

    explicit SellCharacterEvent(std::shared_ptr<CharacterCard> card) : Event(TYPE), card(std::move(card)) {}

    std::shared_ptr<CharacterCard> card;
};

} // namespace tarrowind
