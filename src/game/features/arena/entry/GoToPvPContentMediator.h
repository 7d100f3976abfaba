#pragma once

#include "engine/context/Mediator.h"
#include "game/features/arena/entry/GoToPvPContent.h"

namespace tarrowind {

/// Asks for the screen's matches, tells it of every answer, and passes on its attack.
class GoToPvPContentMediator final : public Mediator<GoToPvPContent> {
protected:
    void initialize() override;
};

} // namespace tarrowind
