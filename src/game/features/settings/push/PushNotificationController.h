#pragma once

#include "engine/context/Command.h"
#include "game/features/settings/push/PushNotificationEvent.h"

namespace tarrowind {

class PushNotificationModel;

/// Switches the registration for push notifications as the event asks.
class PushNotificationController final : public Command {
public:
    void execute() override;

private:
    InjectEvent<PushNotificationEvent> _event{*this};
    Inject<PushNotificationModel> _model{*this};
};

} // namespace tarrowind
