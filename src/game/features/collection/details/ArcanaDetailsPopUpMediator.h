#pragma once

#include "engine/context/Mediator.h"
#include "game/features/collection/details/ArcanaDetailsPopUp.h"

namespace tarrowind {

/// Passes on the details popup's requests to leave for the map or the call to arms.
class ArcanaDetailsPopUpMediator : public Mediator<ArcanaDetailsPopUp> {
protected:
    void initialize() override;
};

} // namespace tarrowind
