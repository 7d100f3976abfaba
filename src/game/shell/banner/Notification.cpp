#include "game/shell/banner/Notification.h"

#include "game/events/MenuEvents.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/services/notifications/ProcessableNotification.h"
#include "game/utils/AnimationClockController.h"

namespace tarrowind {

Notification::Notification(ProcessableNotification& notification) : SpriteBase(false, 0, 0)
{
    AnimationClockController::delayCall(*this, SHOWING_TIME, [this, shown = shared(notification)] {
        if (shown->getNotificationTO().autoClaim)
            NotificationManager::instance().processNotification(*shown);
        dispatchEvent(GameMenuEvent(GameMenuEvent::REFRESH, Event::BUBBLES));
        removeFromParent(true);
    });
}

} // namespace tarrowind
