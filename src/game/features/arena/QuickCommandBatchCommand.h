#pragma once

#include "engine/context/Command.h"
#include "engine/ui/PopUpManager.h"
#include "game/ui/popups/UnbuiltPopups.h"

namespace tarrowind {

/// Runs a quick combat. That is not built yet, and it says so.
class QuickCommandBatchCommand final : public Command {
public:
    void execute() override { PopUpManager::instance().addPopUp(make<UnbuiltPopup>("quickCombatButtonText")); }
};

} // namespace tarrowind
