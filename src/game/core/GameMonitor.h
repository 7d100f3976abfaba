#pragma once

#include "base/Signal.h"

#include <optional>
#include <string>

namespace tarrowind {

class ProcessableNotification;

/// The few flags and signals that the whole game shares. A reload leaves them as they are.
struct GameMonitor {
    /// Set by the control that starts a menu switch; while it is set, the others ignore taps.
    static inline bool isSwitchingGameMenuScene = false;
    static inline bool isInTutorial = false;
    /// The root view keeps it here for the model and the error reports. Absent before the first scene.
    static inline std::optional<std::string> currentSceneName;

    static inline Signal<ProcessableNotification&> newNotificationMessageSignal;
    /// With null when all notifications were cleared at once.
    static inline Signal<ProcessableNotification*> notificationMessageRemovedSignal;

    static void reset()
    {
        isSwitchingGameMenuScene = false;
        isInTutorial = false;
        currentSceneName.reset();
    }
};

} // namespace tarrowind
