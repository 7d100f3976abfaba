#pragma once

#include "engine/context/Mediator.h"
#include "game/events/SellCharacterEvent.h"
#include "game/viewlayer/components/controls/cards/SellCharacterButton.h"

namespace tarrowind {

/// Turns a tap on the sell button into the request to sell its card.
class SellCharacterButtonMediator final : public Mediator<SellCharacterButton> {
protected:
    void initialize() override
    {
        view().triggered.add(
            *this, [this](const std::shared_ptr<CharacterCard>& card) { dispatch(SellCharacterEvent(card)); });
    }
};

} // namespace tarrowind
