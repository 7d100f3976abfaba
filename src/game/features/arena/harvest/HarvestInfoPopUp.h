#pragma once

#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

/// Tells how an occupied layer's gems are gathered from the map.
class HarvestInfoPopUp final : public PopupBase {
public:
    HarvestInfoPopUp();

protected:
    void onInitialize() override;
};

} // namespace tarrowind
