/*
 * Binds the rating popup to its mediator, routes its three outcomes (rate, later, dismissed) to
 * one command type, and routes the push notification toggle to its controller, which is mapped as
 * a command too. It only fills the registry and opens nothing.
 */
#include "game/features/settings/RatingAndPushFeature.h"

#include "engine/context/EventCommandMap.h"
#include "engine/context/MediatorMap.h"
#include "game/features/settings/push/PushNotificationController.h"
#include "game/features/settings/rating/AppRatingCommand.h"
#include "game/features/settings/rating/AppRatingPopUpMediator.h"
#include "game/shell/FeatureRegistry.h"

namespace tarrowind {

void registerRatingAndPushFeature(FeatureRegistry& registry)
{
    registry.mediators.map<AppRatingPopUp, AppRatingPopUpMediator>();
    for (const auto type : {AppRatingSelectionEvent::RATE_SELECTED, AppRatingSelectionEvent::LATER_SELECTED,
                            AppRatingSelectionEvent::DISMISSED})
        registry.commands.map<AppRatingCommand>(type);
    registry.commands.map<PushNotificationController>(PushNotificationEvent::TOGGLE);
}

} // namespace tarrowind
