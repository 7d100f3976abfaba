#pragma once

#include "game/ui/SceneBase.h"

namespace tarrowind {

/// Stands for both PvP end scenes until they are built: one line of text.
class UnbuiltPvPEndScene final : public SceneBase {
public:
    UnbuiltPvPEndScene(std::string sceneName, const std::string& textId);
};

} // namespace tarrowind
