#pragma once

#include "engine/context/Mediator.h"
#include "game/features/arena/endscenes/PvPEndScenes.h"

namespace tarrowind {

/// Fills the scene from the layer that the server has confirmed, and returns to the map on confirm.
class BattlePvPCompleteSceneMediator final : public Mediator<BattlePvPCompleteScene> {
protected:
    void initialize() override;
};

/// Turns the conflict scene's buttons into the way out or another try.
class PVPConflictSceneMediator final : public Mediator<PVPConflictScene> {
protected:
    void initialize() override;
};

} // namespace tarrowind
