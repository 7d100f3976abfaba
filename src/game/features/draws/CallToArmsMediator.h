#pragma once

#include "engine/context/Mediator.h"
#include "game/features/draws/CallToArmsContentView.h"

namespace tarrowind {

/// Tells the rest of the game when a draw has changed the player's balances.
class CallToArmsMediator : public Mediator<CallToArmsContentView> {
protected:
    void initialize() override;
};

} // namespace tarrowind
