#pragma once

#include "engine/context/Mediator.h"
#include "game/viewlayer/components/SceneBase.h"

namespace tarrowind {

/// Stands for both PvP end scenes until they are built: one line of text.
class UnbuiltPvPEndScene final : public SceneBase {
public:
    UnbuiltPvPEndScene(std::string sceneName, const std::string& textId);
};

/// Returns the player to the map when the line has been read.
class UnbuiltPvPEndSceneMediator final : public Mediator<UnbuiltPvPEndScene> {
protected:
    void initialize() override;
};

} // namespace tarrowind
