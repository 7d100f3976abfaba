/*
 * Maps scene names to functions that make the scenes, and builds a scene by name on request. The
 * constructor fills the rows of a shared table; create looks a name up there and calls the
 * function it finds with the location id.
 */
#include "game/application/configuration/Scenes.h"

#include "game/application/Globals.h"
#include "game/features/battle/scene/BattleScene.h"
#include "game/viewlayer/components/scenes/BattleCompleteScene.h"
#include "game/viewlayer/components/scenes/BattleDefeatScene.h"
#include "game/viewlayer/components/scenes/BattleLoaderScene.h"
#include "game/viewlayer/components/scenes/GameMenuScene.h"
#include "game/viewlayer/components/scenes/PreloaderScene.h"
#include "game/viewlayer/components/scenes/UnbuiltPvPEndScene.h"

namespace tarrowind {

Scenes::Scenes()
{
    // Like the other rows, this one ignores the location id, so no scene receives it from here.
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
        // The scene's name is passed in because one class serves both PvP results.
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
    // A name without a row gives a plain SceneBase that carries the name, not an error or null.
    return row == rows.end() ? make<SceneBase>(sceneName) : row->second(locationId);
}

} // namespace tarrowind
