#pragma once

#include "game/events/SceneEvents.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tarrowind {

class SceneBase;

/// Which class each scene name stands for, which event asks for it, and what the player hears as it comes. Each
/// feature adds its own rows; the view layer listens for every row's event.
struct Scenes {
    /// The location id is the request's: only the PvP conflict scene has one.
    using Factory = std::function<std::shared_ptr<SceneBase>(const std::string& locationId)>;

    struct Row {
        Factory make;
        /// The context's event that shows the scene; none for a scene that is only shown by name.
        std::optional<SceneTransferEvent::Type> event{};
        /// Music or a sting that starts with the scene, fading in.
        std::string_view sound{};
    };

    /// A name without a row gives an empty scene of that name, so that the chain that asked for it goes on.
    static std::shared_ptr<SceneBase> create(const std::string& sceneName, const std::string& locationId = {});

    static Scenes& instance();

    std::map<std::string, Row, std::less<>> rows;
};

} // namespace tarrowind
