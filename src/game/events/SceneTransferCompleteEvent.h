#pragma once

#include "engine/context/EventBus.h"

#include <optional>
#include <string>

namespace tarrowind {

/// A scene switch is over: the old scene has faded out.
struct SceneTransferCompleteEvent : ViewEvent {
    static constexpr EventType<SceneTransferCompleteEvent> TYPE{"SceneTransferCompleteEvent"};

    SceneTransferCompleteEvent(std::optional<std::string> oldScene, std::string newScene)
        : ViewEvent(TYPE), oldScene(std::move(oldScene)), newScene(std::move(newScene))
    {
    }

    /// Absent after the first switch.
    std::optional<std::string> oldScene;
    std::string newScene;
};

} // namespace tarrowind
