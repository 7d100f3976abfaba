#pragma once

#include "engine/context/Mediator.h"
#include "game/features/draws/CallToArmsContentView.h"

namespace tarrowind {

/// Hands the screen's draws to the context, and brings their outcome back.
class CallToArmsMediator : public Mediator<CallToArmsContentView> {
protected:
    void initialize() override;
};

} // namespace tarrowind
