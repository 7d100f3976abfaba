#pragma once

#include "engine/context/Mediator.h"
#include "game/features/arena/layers/PVPLayers.h"

namespace tarrowind {

/// Passes the layers screen's requests for matches on, and shows it each answer.
class PVPLayersMediator final : public Mediator<PVPLayers> {
protected:
    void initialize() override;
};

} // namespace tarrowind
