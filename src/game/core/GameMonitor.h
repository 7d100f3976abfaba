#pragma once

#include "base/Signal.h"
#include "game/core/Globals.h"

#include <optional>
#include <string>

namespace tarrowind {

class ProcessableNotification;

/// The few flags and signals that the whole game shares. A reload leaves them as they are; the end of a game
/// takes them with the other globals.
struct GameMonitor {
    /// Set by the control that starts a menu switch; while it is set, the others ignore taps.
    static bool& isSwitchingGameMenuScene() { return shared().isSwitchingGameMenuScene; }
    static bool& isInTutorial() { return shared().isInTutorial; }
    /// The root view keeps it here for the model and the error reports. Absent before the first scene.
    static std::optional<std::string>& currentSceneName() { return shared().currentSceneName; }

    static Signal<ProcessableNotification&>& newNotificationMessageSignal()
    {
        return shared().newNotificationMessageSignal;
    }
    /// With null when all notifications were cleared at once.
    static Signal<ProcessableNotification*>& notificationMessageRemovedSignal()
    {
        return shared().notificationMessageRemovedSignal;
    }

private:
    struct Shared {
        bool isSwitchingGameMenuScene = false;
        bool isInTutorial = false;
        std::optional<std::string> currentSceneName;
        Signal<ProcessableNotification&> newNotificationMessageSignal;
        Signal<ProcessableNotification*> notificationMessageRemovedSignal;
    };

    static Shared& shared() { return global<Shared>(); }
};

} // namespace tarrowind
