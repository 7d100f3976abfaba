#pragma once

#include "game/ui/popups/UnbuiltPopups.h"

namespace tarrowind {

/// The shop, over a lost battle. It is not built yet, and says so.
class BattleStorePopup final : public UnbuiltPopup {
public:
    BattleStorePopup() : UnbuiltPopup("unbuiltBattleStore") {}

    Callback<> onClosed;

private:
    void onClose() override { onClosed(); }
};

} // namespace tarrowind
