#pragma once

#include "engine/context/Mediator.h"
#include "game/features/collection/tarot/SwapTarotCardView.h"

namespace tarrowind {

/// Turns the tarot screen's equip buttons into requests of the game, and passes its map requests on.
class SwapTarotCardMediator : public Mediator<SwapTarotCardView> {
protected:
    void initialize() override;
};

} // namespace tarrowind
