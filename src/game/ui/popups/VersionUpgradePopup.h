#pragma once

#include "game/ui/popups/ConfirmPopup.h"

namespace tarrowind {

/// Sends the player of an outdated client to the store. It never closes.
class VersionUpgradePopup : public ConfirmPopup {
protected:
    void onInitialize() override;
    void onConfirmButtonClicked() override;
};

} // namespace tarrowind
