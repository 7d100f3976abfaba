#pragma once

#include "engine/context/Mediator.h"
#include "game/features/battle/tarot/BattleTarotLayer.h"

namespace tarrowind {

/// Passes taps on the tarot button to the cards, and the battle's course to the layer.
class BattleTarotLayerMediator final : public Mediator<BattleTarotLayer> {
    void initialize() override;
};

} // namespace tarrowind
