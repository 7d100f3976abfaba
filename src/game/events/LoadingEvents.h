#pragma once

#include "base/Event.h"
#include "base/Numbers.h"

#include <string>

namespace tarrowind {

/// How far the main pack's download or loading has come, and that the main assets are ready.
struct ResourcesEvent : Event {
    static constexpr EventType<ResourcesEvent> RESOURCE_LOADING_PROGRESS{"ResourcesEvent.RESOURCE_LOADING_PROGRESS"};
    static constexpr EventType<ResourcesEvent> MAIN_ASSETS_LOADING_COMPLETE{
        "ResourcesEvent.MAIN_ASSETS_LOADING_COMPLETE"};

    explicit ResourcesEvent(EventType<ResourcesEvent> type, double loadingProgress = NaN)
        : Event(type), loadingProgress(loadingProgress)
    {
    }

    /// From 0 to 1.
    double loadingProgress;
};

/// A new status line for the preloader.
struct SetPreloaderTextEvent : Event {
    static constexpr EventType<SetPreloaderTextEvent> TYPE{"SetPreloaderTextEvent"};

    explicit SetPreloaderTextEvent(std::string mainText) : Event(TYPE), mainText(std::move(mainText)) {}

    std::string mainText;
};

/// The sync's reply has been applied: there is a player, and the fonts suit the player's language.
struct PlayerSyncEvent : Event {
    static constexpr EventType<PlayerSyncEvent> PLAYER_SYNCED{"PlayerSyncEvent.PLAYER_SYNCED"};

    explicit PlayerSyncEvent(EventType<PlayerSyncEvent> type) : Event(type) {}
};

} // namespace tarrowind
