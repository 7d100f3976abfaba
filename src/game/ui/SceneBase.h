#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

/// A top-level scene, as large as the game. Each has a row in `configuration/Scenes.cpp`.
class SceneBase : public SpriteBase {
public:
    static constexpr char PRELOADER[] = "PRELOADER";
    static constexpr char GAME_MENU[] = "GAME_MENU";
    static constexpr char BATTLE_LOADER[] = "BATTLE_LOADER";
    static constexpr char BATTLE[] = "BATTLE";
    static constexpr char BATTLE_COMPLETE[] = "BATTLE_COMPLETE";
    static constexpr char BATTLE_DEFEAT[] = "BATTLE_DEFEAT";
    static constexpr char BATTLE_PVP_COMPLETE[] = "BATTLE_PVP_COMPLETE";
    static constexpr char BATTLE_PVP_CONFLICT[] = "BATTLE_PVP_CONFLICT";

    explicit SceneBase(std::string sceneName) : _sceneName(std::move(sceneName)) {}

    const std::string& sceneName() const { return _sceneName; }

private:
    std::string _sceneName;
};

} // namespace tarrowind
