#pragma once

#include "game/ui/popups/ConfirmOrCancelPopup.h"

namespace tarrowind {

/// Asks whether to stop and hold the PvP layer just cleared, or to fight on. Each button closes it first.
class PVPProtectChoice final : public ConfirmOrCancelPopup {
public:
    PVPProtectChoice(Callback<> onContinue, Callback<> onProtect);

protected:
    void onInitialize() override;
    void onAddedToStage() override;
    void setUpLayout() override;

private:
    std::shared_ptr<Label> _protectLabel;
    std::shared_ptr<Label> _continueLabel;
};

} // namespace tarrowind
