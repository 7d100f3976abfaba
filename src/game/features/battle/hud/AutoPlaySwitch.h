#pragma once

#include "engine/ui/controls/ToggleSwitch.h"

namespace tarrowind {

/// Lets the player's fighters cast their skills by themselves. It starts transparent and untouchable.
class AutoPlaySwitch final : public ToggleSwitch {
public:
    static constexpr Size SIZE{150, 48};

    explicit AutoPlaySwitch(bool selected);

    /// Fades it in or out.
    void setAvailable(bool available);
};

} // namespace tarrowind
