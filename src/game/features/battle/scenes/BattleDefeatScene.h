#pragma once

#include "game/ui/SceneBase.h"

namespace tarrowind {

/// The picture that follows a lost or abandoned battle.
class BattleDefeatScene final : public SceneBase {
public:
    BattleDefeatScene() : SceneBase(BATTLE_DEFEAT) {}

protected:
    void onInitialize() override;
};

} // namespace tarrowind
