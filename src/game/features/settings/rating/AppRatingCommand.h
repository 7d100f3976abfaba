#pragma once

#include "engine/context/Command.h"
#include "game/features/settings/rating/AppRatingSelectionEvent.h"

namespace tarrowind {

class AppRatingModel;

/// Tells the model how the player answered the rating prompt.
class AppRatingCommand final : public Command {
public:
    void execute() override;

private:
    InjectEvent<AppRatingSelectionEvent> _event{*this};
    Inject<AppRatingModel> _model{*this};
};

} // namespace tarrowind
