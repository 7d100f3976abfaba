#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

class ProcessableNotification;

/// The banner of a new notification. Not built yet: it shows nothing, but claims what claims itself, such as
/// the gems of a harvest.
class Notification : public SpriteBase {
public:
    explicit Notification(ProcessableNotification& notification);

private:
    static constexpr double SHOWING_TIME = 3.7;
};

} // namespace tarrowind
