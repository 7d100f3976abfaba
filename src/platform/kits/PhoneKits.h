#pragma once

#include "platform/kits/AnalyticsKits.h"
#include "platform/kits/ImmersiveKit.h"

#include <memory>

namespace tarrowind {

/// What only a phone has. A port, or a test, puts its own in place before the game starts.
struct PhoneKits {
    std::shared_ptr<SocialKit> social = std::make_shared<SocialKit>();
    std::shared_ptr<AttributionKit> attribution = std::make_shared<AttributionKit>();
    std::shared_ptr<ImmersiveKit> immersive = std::make_shared<ImmersiveKit>();
};

} // namespace tarrowind
