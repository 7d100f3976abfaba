#pragma once

#include "game/viewlayer/components/SpriteBase.h"

namespace tarrowind {

class ProcessableNotification;

/// The banner of a new notification. Not built yet: it shows nothing.
class Notification : public SpriteBase {
public:
    explicit Notification(ProcessableNotification&) : SpriteBase(false, 0, 0) {}
};

} // namespace tarrowind
