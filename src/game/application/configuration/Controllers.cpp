/*
 * Pairs event types with the commands that answer them, one row for each pairing. The template
 * argument names the command and the function argument the event type. No event type appears in
 * two rows, but a command may serve several: PvPMatchController, PVPEndSceneCommand and
 * DialogueCommand each take two.
 */
#include "engine/context/EventCommandMap.h"
#include "game/events/AppInitEvent.h"
#include "game/application/configuration/Configuration.h"
#include "game/features/team/SellCharacterCommand.h"
#include "game/features/battle/dialogue/DialogueCommand.h"
#include "game/shell/GameMenuSceneTransitionController.h"
#include "game/features/arena/PvPControllers.h"
#include "game/features/arena/QuickCommandBatchCommand.h"
#include "game/features/shop/BuyEnergyController.h"
#include "game/features/startup/GameInitCommand.h"
#include "game/events/ShowQuickCombatEvent.h"
#include "game/features/battle/commands/BattleCheckCurrencyCommand.h"
#include "game/features/battle/commands/PvPEndCommands.h"
#include "game/features/battle/commands/RepeatBattleCommand.h"
#include "game/features/battle/tasks/BattleDefeatCommand.h"
#include "game/features/battle/tasks/BattleEnterCommand.h"
#include "game/features/battle/tasks/BattleExitCommand.h"
#include "game/features/battle/tasks/BattleVictoryCommand.h"

namespace tarrowind {

// These rows have to be in place before Game dispatches AppInitEvent::INIT_COMPLETE at the end of
// its set-up, or GameInitCommand is not there to answer it.
void Controllers::configure(EventCommandMap& commandMap)
{
    // Start-up and the menu.
    commandMap.map<GameInitCommand>(AppInitEvent::INIT_COMPLETE);
    commandMap.map<GameMenuSceneTransitionController>(SceneTransferEvent::SCENE_GAME_MENU);

    // Into a battle and out of it.
    commandMap.map<BattleEnterCommand>(MapLocationEvent::ENTER);
    commandMap.map<BattleDefeatCommand>(BattleDefeatEvent::TYPE);
    commandMap.map<BattleVictoryCommand>(BattleVictoryEvent::TYPE);
    commandMap.map<RepeatBattleCommand>(RepeatBattleEvent::TYPE);
    commandMap.map<BattleExitCommand>(ExitBattleEvent::TYPE);
    commandMap.map<BattleCheckCurrencyCommand>(BattleCheckCurrencyEvent::TYPE);

    // PvP and quick combat.
    commandMap.map<PvPMatchController>(PvPMatchEvent::MATCH_MAKING);
    commandMap.map<PvPMatchController>(PvPMatchEvent::REQUEST_MATCH_REFRESH);
    // The key is the type constant, not the event class: PvPEvent::CLAIM_HARVEST goes to this
    // controller, while two other PvPEvent types go to PVPEndSceneCommand. A new PvPEvent type
    // therefore needs a row of its own.
    commandMap.map<ClaimPvPHarvestController>(PvPEvent::CLAIM_HARVEST);
    commandMap.map<PVPTryAgainCommand>(BattlePvPEndSceneEvent::TRY_AGAIN);
    commandMap.map<PVPEndSceneCommand>(PvPEvent::LAYER_CONFLICT);
    commandMap.map<PVPEndSceneCommand>(PvPEvent::LAYER_PROTECTED);
    commandMap.map<PVPWinCommand>(PVPWinEvent::TYPE);
    commandMap.map<QuickCommandBatchCommand>(ShowQuickCombatEvent::SHOW_QUICK_COMBAT);

    // Buying and selling.
    commandMap.map<BuyEnergyController>(BuyEnergyEvent::BUY);
    commandMap.map<SellCharacterCommand>(SellCharacterEvent::TYPE);

    // Story dialogues.
    commandMap.map<DialogueCommand>(DialogueEvent::FINISHED_DIALOGUE);
    // Both ends of a dialogue reach the same command, so a change to DialogueCommand has to hold
    // for activation as well as for finishing.
    commandMap.map<DialogueCommand>(DialogueEvent::ACTIVATE_DIALOGUE);
}

} // namespace tarrowind
