#pragma once

#include "engine/context/Mediator.h"
#include "game/features/battle/entry/GoToBattleContent.h"

namespace tarrowind {

/// Passes on what the entry screen asks for.
class GoToBattleContentMediator final : public Mediator<GoToBattleContent> {
protected:
    void initialize() override;
};

} // namespace tarrowind
