#pragma once

#include "engine/context/Injectable.h"
#include "game/services/SharedService.h"
#include "platform/kits/AnalyticsKits.h"

namespace tarrowind {

class GameServicesModel;

/// Passes usage events to the social network, on devices that have its kit.
class FacebookService : public SharedService<FacebookService>, public Injectable {
public:
    static constexpr const char* EARLY_USE_CHANNEL = Debug::CHANNEL_DEBUG;

    void init();
    void logEvent(const std::string& name, const EventParameters& parameters = {});
    void flushAppEvents();

private:
    static bool isKitSupported();
    bool listenToKit();

    Inject<GameServicesModel> _gameServicesModel{*this};
    bool _ready = false;
};

} // namespace tarrowind
