#pragma once

#include "engine/context/Mediator.h"
#include "game/shell/GameMenuScene.h"

namespace tarrowind {

/// Carries switch requests and news between the game menu and the context.
class GameMenuSceneMediator final : public Mediator<GameMenuScene> {
protected:
    void initialize() override;
};

} // namespace tarrowind
