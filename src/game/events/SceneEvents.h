#pragma once

#include "base/Event.h"
#include "game/events/SceneTransferCompleteEvent.h"

#include <string>

namespace tarrowind {

/// Asks for another scene. `SceneTransferCompleteEvent` follows, never within this dispatch.
struct SceneTransferEvent : Event {
    using Type = EventType<SceneTransferEvent>;

    static constexpr Type SCENE_PRELOADER{"SceneTransferEvent.SCENE_PRELOADER"};
    static constexpr Type SCENE_GAME_MENU{"SceneTransferEvent.SCENE_GAME_MENU"};
    static constexpr Type SCENE_BATTLE_LOADER{"SceneTransferEvent.SCENE_BATTLE_LOADER"};
    static constexpr Type SCENE_BATTLE{"SceneTransferEvent.SCENE_BATTLE"};
    static constexpr Type SCENE_BATTLE_COMPLETE{"SceneTransferEvent.SCENE_BATTLE_COMPLETE"};
    static constexpr Type SCENE_BATTLE_DEFEAT{"SceneTransferEvent.SCENE_BATTLE_DEFEAT"};
    static constexpr Type SCENE_BATTLE_PVP_COMPLETE{"SceneTransferEvent.SCENE_BATTLE_PVP_COMPLETE"};
    static constexpr Type SCENE_BATTLE_PVP_CONFLICT{"SceneTransferEvent.SCENE_BATTLE_PVP_CONFLICT"};

    explicit SceneTransferEvent(Type type, bool checkLevelUp = false, std::string locationId = {})
        : Event(type), checkLevelUp(checkLevelUp), locationId(std::move(locationId))
    {
    }

    /// Whether the menu-entry sequence looks for a level-up.
    bool checkLevelUp;
    /// For the PvP conflict scene.
    std::string locationId;
};

/// Makes the current scene take no more touches.
struct DisableCurrentSceneEvent : Event {
    static constexpr EventType<DisableCurrentSceneEvent> TYPE{"DisableCurrentSceneEvent"};

    DisableCurrentSceneEvent() : Event(TYPE) {}
};

/// Sent by the settings when the music is switched on again.
struct ResumeSceneMusicEvent : Event {
    static constexpr EventType<ResumeSceneMusicEvent> RESUME{"ResumeSceneMusic.RESUME"};

    explicit ResumeSceneMusicEvent(EventType<ResumeSceneMusicEvent> type, bool bubbles = false) : Event(type, bubbles)
    {
    }
};

} // namespace tarrowind
