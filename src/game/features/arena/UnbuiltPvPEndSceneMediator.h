#pragma once

#include "engine/context/Mediator.h"
#include "game/features/arena/UnbuiltPvPEndScene.h"

namespace tarrowind {

/// Returns the player to the map when the line has been read.
class UnbuiltPvPEndSceneMediator final : public Mediator<UnbuiltPvPEndScene> {
protected:
    void initialize() override;
};

} // namespace tarrowind
