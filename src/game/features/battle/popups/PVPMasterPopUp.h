#pragma once

#include "game/model/content/Localization.h"
#include "game/ui/popups/ConfirmWithCloseButton.h"

namespace tarrowind {

class BattleModel;

/// Hails the new master of a PvP location. It does not show the honour points and gems yet.
class PVPMasterPopUp final : public ConfirmWithCloseButton {
public:
    PVPMasterPopUp(const BattleModel&, Callback<> onConfirm)
        : ConfirmWithCloseButton(std::move(onConfirm), Localization::getText("pvpMasterPopUpTitle"), {}, false)
    {
    }
};

} // namespace tarrowind
