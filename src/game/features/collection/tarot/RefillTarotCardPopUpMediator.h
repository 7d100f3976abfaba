#pragma once

#include "engine/context/Mediator.h"
#include "game/features/collection/tarot/RefillTarotCardPopUp.h"

namespace tarrowind {

/// Passes the refill popup's request on, and closes the popup once the uses are back.
class RefillTarotCardPopUpMediator : public Mediator<RefillTarotCardPopUp> {
protected:
    void initialize() override;
};

} // namespace tarrowind
