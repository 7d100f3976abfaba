#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

class Button;
class ProcessableNotification;

/// A new notification, across the top of the screen for a few seconds. A tap opens it, the close button dismisses
/// it; one that runs its course claims an auto-claim notification. Tapped, closed or replaced, it claims nothing.
class Notification : public SpriteBase {
public:
    static constexpr double HEIGHT = 100;
    static constexpr double DEFAULT_REMOVE_DELAY = 3;

    explicit Notification(ProcessableNotification& notification);

    /// After `removeDelay` seconds of the game's clock the banner leaves; with `processAutoClaim`, an auto-claim
    /// notification is claimed as it goes.
    void delayedRemove(double removeDelay = DEFAULT_REMOVE_DELAY, bool processAutoClaim = true);

    /// Null once disposed.
    ProcessableNotification* notification() const { return _notification.get(); }

protected:
    void onInitialize() override;
    void onAddedToStage() override;
    void onDispose() override;

private:
    static constexpr double FADE_IN_DELAY = 0.1;
    static constexpr double FADE_IN_TIME = 0.2;
    static constexpr double SHOWN_BEFORE_TIMING = 0.5;
    static constexpr double EXIT_TIME = 0.2;
    static constexpr double EXIT_Y = -110;

    void onOpen();
    void onClose();
    void leave(bool processAutoClaim);

    std::shared_ptr<ProcessableNotification> _notification;
    std::shared_ptr<Button> _background;
    bool _started = false;
};

} // namespace tarrowind
