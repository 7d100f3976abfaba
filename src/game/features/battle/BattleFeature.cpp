/*
 * Connects the battle feature to the game by filling the tables of the registry it is given.
 * Events are tied to the commands that answer them, views to their mediators, and menu and scene
 * ids to functions that make the screen. No battle object is built by the code here itself: the
 * entries are used later, when an event arrives or a screen is asked for. The functions stored
 * capture nothing, so they stay valid after this call has returned.
 */
#include "game/features/battle/BattleFeature.h"

#include "engine/context/EventCommandMap.h"
#include "engine/context/Injector.h"
#include "engine/context/MediatorMap.h"
#include "game/events/DialogueEvent.h"
#include "game/events/MapLocationEvent.h"
#include "game/features/battle/BattleLoadService.h"
#include "game/features/battle/BattleService.h"
#include "game/features/battle/TransferToStartSceneCommand.h"
#include "game/features/battle/commands/BattleCheckCurrencyCommand.h"
#include "game/features/battle/commands/PvPEndCommands.h"
#include "game/features/battle/commands/RepeatBattleCommand.h"
#include "game/features/battle/complete/BattleCompleteSceneMediator.h"
#include "game/features/battle/dialogue/DialogueCommand.h"
#include "game/features/battle/entry/GoToBattleContent.h"
#include "game/features/battle/entry/GoToBattleContentMediator.h"
#include "game/features/battle/gestures/BattleSkillSelectLayerMediator.h"
#include "game/features/battle/hud/HudMediators.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/features/battle/scene/BattleScene.h"
#include "game/features/battle/scene/BattleSceneMediator.h"
#include "game/features/battle/scenes/BattleCompleteScene.h"
#include "game/features/battle/scenes/BattleDefeatScene.h"
#include "game/features/battle/scenes/BattleLoaderScene.h"
#include "game/features/battle/scenes/BattleLoaderSceneMediator.h"
#include "game/features/battle/tarot/BattleTarotLayerMediator.h"
#include "game/features/battle/tasks/BattleDefeatCommand.h"
#include "game/features/battle/tasks/BattleEnterCommand.h"
#include "game/features/battle/tasks/BattleExitCommand.h"
#include "game/features/battle/tasks/BattleVictoryCommand.h"
#include "game/features/battle/tasks/UnloadBattleTask.h"
#include "game/shell/FeatureRegistry.h"
#include "game/shell/MenuScreens.h"
#include "game/shell/Scenes.h"
#include "game/shell/SessionSteps.h"
#include "game/ui/audio/AudioHelper.h"

namespace tarrowind {

void registerBattleFeature(FeatureRegistry& registry)
{
    // Mapped as singletons, so that the commands and mediators which have these injected work on
    // the same battle state. A mapping per request would give each its own copy.
    registry.injector.mapSingleton<BattleLoadService>();
    registry.injector.mapSingleton<BattleModel>();
    registry.injector.mapSingleton<BattleService>();

    // Into a battle and out of it.
    registry.commands.map<BattleEnterCommand>(MapLocationEvent::ENTER);
    // Defeat and victory are separate events with a command each, so whoever ends a fight decides
    // the outcome by the event it sends.
    registry.commands.map<BattleDefeatCommand>(BattleDefeatEvent::TYPE);
    registry.commands.map<BattleVictoryCommand>(BattleVictoryEvent::TYPE);
    registry.commands.map<RepeatBattleCommand>(RepeatBattleEvent::TYPE);
    registry.commands.map<BattleExitCommand>(ExitBattleEvent::TYPE);
    registry.commands.map<BattleCheckCurrencyCommand>(BattleCheckCurrencyEvent::TYPE);

    // Out of a PvP battle.
    registry.commands.map<PVPTryAgainCommand>(BattlePvPEndSceneEvent::TRY_AGAIN);
    // A layer conflict and a protected layer end the same way, so both events lead to one command;
    // a try-again and a win have their own.
    registry.commands.map<PVPEndSceneCommand>(PvPEvent::LAYER_CONFLICT);
    registry.commands.map<PVPEndSceneCommand>(PvPEvent::LAYER_PROTECTED);
    registry.commands.map<PVPWinCommand>(PVPWinEvent::TYPE);

    // Story dialogues pause the fight.
    registry.commands.map<DialogueCommand>(DialogueEvent::FINISHED_DIALOGUE);
    // The same command serves the start and the finish of a dialogue, so a change to it touches
    // both ends of the pause.
    registry.commands.map<DialogueCommand>(DialogueEvent::ACTIVATE_DIALOGUE);

    // Each pair names the view first and its mediator second. A new battle view that needs
    // injected models or events has to get its pair here as well.
    registry.mediators.map<GoToBattleContent, GoToBattleContentMediator>();
    registry.mediators.map<BattleLoaderScene, BattleLoaderSceneMediator>();
    registry.mediators.map<BattleCompleteScene, BattleCompleteSceneMediator>();
    registry.mediators.map<BattleScene, BattleSceneMediator>();
    registry.mediators.map<BattleAttackTimerBar, BattleAttackTimerBarMediator>();
    registry.mediators.map<SkillBar, SkillBarMediator>();
    registry.mediators.map<BattleTargetDrawLayer, BattleTargetDrawLayerMediator>();
    registry.mediators.map<BattleSkillSelectLayer, BattleSkillSelectLayerMediator>();
    registry.mediators.map<DropsLayer, DropsLayerMediator>();
    registry.mediators.map<BattleTarotLayer, BattleTarotLayerMediator>();
    registry.mediators.map<BattlePauseBar, BattlePauseBarMediator>();

    // The location id comes from the menu data at the moment the screen is made, so each opening
    // gets a new screen for the location then asked for.
    registry.menuScreens.rows[MenuId::GO_TO_BATTLE] = [](const MenuData& data) {
        return make<GoToBattleContent>(data.locationId);
    };

    // A scene row joins the function that makes the scene to the transfer event that belongs to
    // it. This row and the next name no sound, so that field keeps its default.
    registry.scenes.rows[SceneBase::BATTLE_LOADER] = {.make = [](auto&) { return make<BattleLoaderScene>(); },
                                                      .event = SceneTransferEvent::SCENE_BATTLE_LOADER};
    registry.scenes.rows[SceneBase::BATTLE] = {.make = [](auto&) { return make<BattleScene>(); },
                                               .event = SceneTransferEvent::SCENE_BATTLE};
    // A won quick combat comes here too: QuickCombatShowResultTask sends this transfer event
    // without the battle scene having run. The scene therefore can't count on a fight that was
    // played out.
    registry.scenes.rows[SceneBase::BATTLE_COMPLETE] = {.make = [](auto&) { return make<BattleCompleteScene>(); },
                                                        .event = SceneTransferEvent::SCENE_BATTLE_COMPLETE,
                                                        .sound = AudioHelper::STING_BATTLE_WIN};
    // Also reached after a lost quick combat, whose task moves on to the game menu 4 s later.
    registry.scenes.rows[SceneBase::BATTLE_DEFEAT] = {.make = [](auto&) { return make<BattleDefeatScene>(); },
                                                      .event = SceneTransferEvent::SCENE_BATTLE_DEFEAT,
                                                      .sound = AudioHelper::STING_BATTLE_LOSE};

    // A battle that was cut off resumes after the login; a reload lets go of the battle's art.
    registry.session.startScene = [] { return make<TransferToStartSceneCommand>(); };
    // Appended, because tearDown is a list that other steps can share, whereas startScene above
    // holds a single function and a later assignment would replace it.
    registry.session.tearDown.push_back([] { return make<UnloadBattleTask>(); });
}

} // namespace tarrowind
