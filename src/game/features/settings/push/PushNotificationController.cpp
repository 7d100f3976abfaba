/*
 * Turns the event's flag into one call on the model, switchOn() or switchOff().
 */
#include "game/features/settings/push/PushNotificationController.h"

#include "game/model/PushNotificationModel.h"

namespace tarrowind {

void PushNotificationController::execute()
{
    if (_event->on)
        _model->switchOn();
    else
        _model->switchOff();
}

} // namespace tarrowind
