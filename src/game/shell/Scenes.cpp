#include "game/shell/Scenes.h"

#include "game/core/Globals.h"
#include "game/features/battle/scene/BattleScene.h"
#include "game/features/battle/scenes/BattleCompleteScene.h"
#include "game/features/battle/scenes/BattleDefeatScene.h"
#include "game/features/battle/scenes/BattleLoaderScene.h"
#include "game/shell/GameMenuScene.h"
#include "game/features/startup/PreloaderScene.h"
#include "game/features/arena/UnbuiltPvPEndScene.h"

namespace tarrowind {

Scenes::Scenes()
{
    rows[SceneBase::PRELOADER] = [](auto&) { return make<PreloaderScene>(); };
    rows[SceneBase::GAME_MENU] = [](auto&) { return make<GameMenuScene>(); };

    // The battle.
    rows[SceneBase::BATTLE_LOADER] = [](auto&) { return make<BattleLoaderScene>(); };
    rows[SceneBase::BATTLE] = [](auto&) { return make<BattleScene>(); };

    // Its results.
    rows[SceneBase::BATTLE_COMPLETE] = [](auto&) { return make<BattleCompleteScene>(); };
    rows[SceneBase::BATTLE_DEFEAT] = [](auto&) { return make<BattleDefeatScene>(); };

    // The results of PvP.
    rows[SceneBase::BATTLE_PVP_COMPLETE] = [](auto&) {
        return make<UnbuiltPvPEndScene>(SceneBase::BATTLE_PVP_COMPLETE, "pvpLayerHeld");
    };
    rows[SceneBase::BATTLE_PVP_CONFLICT] = [](auto&) {
        return make<UnbuiltPvPEndScene>(SceneBase::BATTLE_PVP_CONFLICT, "pvpLayerLost");
    };
}

std::shared_ptr<SceneBase> Scenes::create(const std::string& sceneName, const std::string& locationId)
{
    const auto& rows = global<Scenes>().rows;
    const auto row = rows.find(sceneName);
    return row == rows.end() ? make<SceneBase>(sceneName) : row->second(locationId);
}

} // namespace tarrowind
