/*
 * Wires PvP and quick combat into the game at start-up by filling the registry's tables. Events
 * lead to commands, the commands for matches and harvests hand over to singleton services, and the
 * services answer with events or changes to the profile. Menu screens and end scenes are stored as
 * factories, so none is built until its row is used.
 */
#include "game/features/arena/ArenaFeature.h"

#include "engine/context/EventCommandMap.h"
#include "engine/context/Injector.h"
#include "engine/context/MediatorMap.h"
#include "game/events/MenuEvents.h"
#include "game/events/PvPEvents.h"
#include "game/events/ShowQuickCombatEvent.h"
#include "game/features/arena/PvPControllers.h"
#include "game/features/arena/PvPServices.h"
#include "game/features/arena/QuickCommandBatchCommand.h"
#include "game/features/arena/endscenes/PvPEndSceneMediators.h"
#include "game/features/arena/entry/GoToPvPContentMediator.h"
#include "game/features/arena/layers/PVPLayersMediator.h"
#include "game/features/arena/quickcombat/QuickCombatTasks.h"
#include "game/model/content/GameContent.h"
#include "game/shell/FeatureRegistry.h"
#include "game/shell/MenuScreens.h"
#include "game/shell/Scenes.h"
#include "game/ui/audio/AudioHelper.h"

namespace tarrowind {

void registerArenaFeature(FeatureRegistry& registry)
{
    registry.injector.mapSingleton<PvPMatchMakingService>();
    registry.injector.mapSingleton<PvPRefreshService>();
    registry.injector.mapSingleton<ClaimPvPHarvestService>();

    // Both requests share one controller, which tells them apart by the event's type. The replies,
    // `MATCH_READY` and `MATCH_REFRESH`, are not mapped to it, so an answer does not start another
    // request.
    registry.commands.map<PvPMatchController>(PvPMatchEvent::MATCH_MAKING);
    registry.commands.map<PvPMatchController>(PvPMatchEvent::REQUEST_MATCH_REFRESH);
    registry.commands.map<ClaimPvPHarvestController>(PvPEvent::CLAIM_HARVEST);
    registry.commands.map<QuickCommandBatchCommand>(ShowQuickCombatEvent::SHOW_QUICK_COMBAT);
    registry.commands.map<QuickCombatRequestCommand>(QuickCombatRequestEvent::QUICK_COMBAT_REQUESTED);

    registry.mediators.map<GoToPvPContent, GoToPvPContentMediator>();
    // The location is passed on as an optional, so this screen can also be opened without one.
    registry.menuScreens.rows[MenuId::PVP] = [](const MenuData& data) { return make<GoToPvPContent>(data.locationId); };

    registry.mediators.map<PVPLayers, PVPLayersMediator>();
    registry.menuScreens.rows[MenuId::PVP_LAYERS] = [](const MenuData& data) -> std::shared_ptr<MenuContent> {
        // Unlike the screen above, this one is built from the location itself, so a failed lookup
        // has to end here, before the pointer is dereferenced.
        const auto* location = GameContent::instance().getMapLocation(data.locationId.value_or(""));
        if (!location)
            throw UnknownContentError("The PvP layers screen has no location");
        return make<PVPLayers>(*location);
    };

    registry.mediators.map<BattlePvPCompleteScene, BattlePvPCompleteSceneMediator>();
    registry.mediators.map<PVPConflictScene, PVPConflictSceneMediator>();

    // The scene's constructor takes no location, so the factory sets it before handing the scene
    // out. The conflict scene below gets its location through the constructor instead.
    registry.scenes.rows[SceneBase::BATTLE_PVP_COMPLETE] = {.make =
                                                                [](const std::string& locationId) {
                                                                    auto scene = make<BattlePvPCompleteScene>();
                                                                    scene->locationId = locationId;
                                                                    return scene;
                                                                },
                                                            .event = SceneTransferEvent::SCENE_BATTLE_PVP_COMPLETE,
                                                            .sound = AudioHelper::STING_BATTLE_WIN};
    // No sound is named for this row, so the field keeps its default.
    registry.scenes.rows[SceneBase::BATTLE_PVP_CONFLICT] = {
        .make = [](const std::string& locationId) { return make<PVPConflictScene>(locationId); },
        .event = SceneTransferEvent::SCENE_BATTLE_PVP_CONFLICT};
}

} // namespace tarrowind
