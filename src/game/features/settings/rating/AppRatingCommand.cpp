/*
 * Maps the type of the selection event to one call on the model. A type other than the three
 * compared here leaves the model alone.
 */
#include "game/features/settings/rating/AppRatingCommand.h"

#include "game/model/AppRatingModel.h"

namespace tarrowind {

void AppRatingCommand::execute()
{
    const auto type = _event->type();
    if (type == AppRatingSelectionEvent::RATE_SELECTED)
        _model->rateSelected();
    else if (type == AppRatingSelectionEvent::LATER_SELECTED)
        _model->laterSelected();
    else if (type == AppRatingSelectionEvent::DISMISSED)
        _model->selectionDismissed();
}

} // namespace tarrowind
