/*
 * Pairs the game's view, scene and popup types with the mediator types that serve them. One call
 * of configure fills the map it is given, and nothing is kept here. Each line names types only, so
 * no view or mediator object is handed over at this point. The groups are there for the reader.
 */
#include "engine/context/MediatorMap.h"
#include "game/application/configuration/Configuration.h"
#include "game/features/battle/gestures/BattleSkillSelectLayerMediator.h"
#include "game/features/battle/hud/HudMediators.h"
#include "game/features/battle/scene/BattleSceneMediator.h"
#include "game/features/battle/tarot/BattleTarotLayerMediator.h"
#include "game/features/team/SwapTeamCharactersView.h"
#include "game/features/team/info/CharacterInfoWindow.h"
#include "game/features/battle/complete/BattleCompleteSceneMediator.h"
#include "game/features/battle/scenes/BattleLoaderSceneMediator.h"
#include "game/dialogue/DialogueViewMediator.h"
#include "game/features/team/EditTeamContentMediator.h"
#include "game/shell/GameMenuSceneMediator.h"
#include "game/features/battle/entry/GoToBattleContentMediator.h"
#include "game/features/startup/PreloaderMediator.h"
#include "game/shell/RightNavBarMediator.h"
#include "game/features/team/SellCharacterButtonMediator.h"
#include "game/features/team/TutorialEndMediator.h"
#include "game/features/arena/UnbuiltPvPEndSceneMediator.h"
#include "game/shell/ViewLayerMediator.h"
#include "game/ui/popups/currency/CurrencyPopupMediators.h"
#include "game/features/rewards/levelup/LevelUpPopupMediator.h"
#include "game/shell/RpcErrorPopupMediator.h"
#include "game/features/worldmap/popups/UnlockLocationPopupMediator.h"
#include "game/features/worldmap/ButtonLocationMapMediator.h"
#include "game/features/timed/eventboard/EventBoardMenuScreenMediator.h"
#include "game/features/worldmap/LocationButtonActionButtonsMediator.h"
#include "game/features/timed/TimeLocationMenuScreenMediator.h"

namespace tarrowind {

// The map belongs to the caller and is changed in place. A further pair needs the headers of both
// its types above, because map takes them as template arguments.
void Mediators::configure(MediatorMap& mediatorMap)
{
    // The root, the loading scene and the menu.
    mediatorMap.map<ViewLayer, ViewLayerMediator>();
    mediatorMap.map<PreloaderScene, PreloaderMediator>();
    // GameMenuScene and RightNavBar are paired in Shell::configure too, as are ViewLayer and
    // DialogueView, so a change of mediator has to be made in both functions to keep them in step.
    mediatorMap.map<GameMenuScene, GameMenuSceneMediator>();
    mediatorMap.map<RightNavBar, RightNavBarMediator>();
    mediatorMap.map<DialogueView, DialogueViewMediator>();

    // The world map and its events.
    mediatorMap.map<ButtonLocationMap, ButtonLocationMapMediator>();
    mediatorMap.map<LocationButtonActionButtons, LocationButtonActionButtonsMediator>();
    mediatorMap.map<TimedLocationMenuScreen, TimeLocationMenuScreenMediator>();
    mediatorMap.map<EventBoardMenuScreen, EventBoardMenuScreenMediator>();

    // Teams and heroes.
    mediatorMap.map<EditTeamView, EditTeamContentMediator>();
    // TutorialEndMediator is a template over the view, so this line and the next use two separate
    // types made from one source. A change to the template reaches both the swap screen and the
    // character window.
    mediatorMap.map<SwapTeamCharactersView, TutorialEndMediator<SwapTeamCharactersView>>();
    mediatorMap.map<CharacterInfoWindow, TutorialEndMediator<CharacterInfoWindow>>();
    mediatorMap.map<SellCharacterButton, SellCharacterButtonMediator>();

    // Into a battle and out of it.
    mediatorMap.map<GoToBattleContent, GoToBattleContentMediator>();
    mediatorMap.map<BattleLoaderScene, BattleLoaderSceneMediator>();
    mediatorMap.map<BattleCompleteScene, BattleCompleteSceneMediator>();
    // One pairing covers both PvP results: Scenes makes this type for BATTLE_PVP_COMPLETE and for
    // BATTLE_PVP_CONFLICT and tells them apart by constructor arguments alone.
    mediatorMap.map<UnbuiltPvPEndScene, UnbuiltPvPEndSceneMediator>();

    // The battle.
    mediatorMap.map<BattleScene, BattleSceneMediator>();
    // The parts of the battle screen are views with mediators of their own, apart from that of
    // BattleScene.
    mediatorMap.map<BattleAttackTimerBar, BattleAttackTimerBarMediator>();
    mediatorMap.map<SkillBar, SkillBarMediator>();
    mediatorMap.map<BattleTargetDrawLayer, BattleTargetDrawLayerMediator>();
    mediatorMap.map<BattleSkillSelectLayer, BattleSkillSelectLayerMediator>();
    mediatorMap.map<DropsLayer, DropsLayerMediator>();
    mediatorMap.map<BattleTarotLayer, BattleTarotLayerMediator>();
    mediatorMap.map<BattlePauseBar, BattlePauseBarMediator>();

    // Popups.
    mediatorMap.map<UnlockLocationPopup, UnlockLocationPopupMediator>();
    mediatorMap.map<RpcErrorPopup, RpcErrorPopupMediator>();
    mediatorMap.map<RefillStaminaPopup, RefillStaminaPopupMediator>();
    mediatorMap.map<NotEnoughCurrencyPopup, NotEnoughCurrencyPopupMediator>();
    mediatorMap.map<LevelUpPopup, LevelUpPopupMediator>();
}

} // namespace tarrowind
