#pragma once

#include "engine/context/Mediator.h"
#include "game/events/MenuEvents.h"
#include "game/features/rewards/levelup/LevelUpPopup.h"

namespace tarrowind {

/// Has the bars and screens read the new level when the popup is confirmed.
class LevelUpPopupMediator final : public Mediator<LevelUpPopup> {
protected:
    void initialize() override { relay(GameMenuEvent::REFRESH); }
};

} // namespace tarrowind
