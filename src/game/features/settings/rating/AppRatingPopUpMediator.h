#pragma once

#include "engine/context/Mediator.h"
#include "game/features/settings/rating/AppRatingPopUp.h"

namespace tarrowind {

/// Passes the rating prompt's answers on to the context.
class AppRatingPopUpMediator final : public Mediator<AppRatingPopUp> {
protected:
    void initialize() override;
};

} // namespace tarrowind
