#pragma once

#include "game/ui/popups/ConfirmPopup.h"

namespace tarrowind {

/// Sends the player of an outdated client to the store. It never closes, and stays above the popups that open after
/// it.
class VersionUpgradePopup : public ConfirmPopup {
public:
    VersionUpgradePopup() { setStaysOnTop(true); }

protected:
    void onInitialize() override;
    void onConfirmButtonClicked() override;
};

} // namespace tarrowind
