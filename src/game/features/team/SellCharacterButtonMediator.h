#pragma once

#include "engine/context/Mediator.h"
#include "game/features/team/SellCharacterButton.h"
#include "game/features/team/SellCharacterEvent.h"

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
