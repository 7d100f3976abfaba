#pragma once

#include "game/ui/popups/ConfirmPopup.h"

namespace tarrowind {

class BattleModel;

/// Hails the new master of a PvP location: its name, the crown, the honour of the top layer and its gems a day.
class PVPMasterPopUp final : public ConfirmPopup {
public:
    PVPMasterPopUp(const BattleModel& battleModel, Callback<> onConfirm);

protected:
    void onInitialize() override;
    void onConfirmButtonClicked() override { close(_onConfirm); }

private:
    /// The text that tells the master layer's gems a day; without a rate in the content, none is promised.
    std::string infoText() const;

    const BattleModel& _battleModel;
    Callback<> _onConfirm;
};

} // namespace tarrowind
