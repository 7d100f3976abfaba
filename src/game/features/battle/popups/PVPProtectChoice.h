#pragma once

#include "engine/ui/controls/Button.h"
#include "game/model/content/Localization.h"
#include "game/ui/popups/ConfirmOrCancelPopup.h"

namespace tarrowind {

/// Asks whether to stop and hold the PvP layer just cleared, or to fight on.
class PVPProtectChoice final : public ConfirmOrCancelPopup {
public:
    PVPProtectChoice(Callback<> onContinue, Callback<> onProtect)
        : ConfirmOrCancelPopup(Localization::getText("pvpProtectChoiceTitle"), std::move(onProtect),
                               std::move(onContinue), Localization::getText("pvpProtectBreakOrContinue"))
    {
    }

private:
    void onInitialize() override
    {
        ConfirmOrCancelPopup::onInitialize();
        _confirmButton->setLabel(Localization::getText("pvpProtectLayer"));
        _cancelButton->setLabel(Localization::getText("CONTINUE"));
    }
};

} // namespace tarrowind
