#pragma once

#include "platform/kits/AnalyticsKits.h"
#include "platform/kits/AppRatingKit.h"
#include "platform/kits/GameServicesKit.h"
#include "platform/kits/ImmersiveKit.h"
#include "platform/kits/PushKit.h"
#include "platform/kits/TransferKit.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace tarrowind {

/// What only a phone has. A port, or a test, puts its own in place before the game starts.
struct PhoneKits {
    std::shared_ptr<SocialKit> social = std::make_shared<SocialKit>();
    std::shared_ptr<AttributionKit> attribution = std::make_shared<AttributionKit>();
    std::shared_ptr<ImmersiveKit> immersive = std::make_shared<ImmersiveKit>();
    std::shared_ptr<GameServicesKit> gameServices = std::make_shared<GameServicesKit>();
    std::shared_ptr<AppRatingKit> appRating = std::make_shared<AppRatingKit>();
    std::shared_ptr<PushKit> push = std::make_shared<PushKit>();
    /// Fails by throwing or giving null. Empty in a build without a native transfer service.
    std::function<std::shared_ptr<TransferKit>(std::string_view extensionId)> createTransfer;
    /// For a folder whose content can be downloaded again.
    std::function<void(const std::filesystem::path&)> excludeFromBackups = [](const auto&) {};
};

} // namespace tarrowind
