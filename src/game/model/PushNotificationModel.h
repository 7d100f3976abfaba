#pragma once

#include "base/Object.h"

namespace tarrowind {

/// The registration for push notifications. Not built yet: the device never registers.
class PushNotificationModel : public Object {
public:
    void init() {}
};

} // namespace tarrowind
