#include "engine/context/MediatorMap.h"
#include "game/application/configuration/Configuration.h"
#include "game/features/battle/gestures/BattleSkillSelectLayerMediator.h"
#include "game/features/battle/hud/HudMediators.h"
#include "game/features/battle/scene/BattleSceneMediator.h"
#include "game/features/battle/tarot/BattleTarotLayerMediator.h"
#include "game/viewlayer/components/menu/team/SwapTeamCharactersView.h"
#include "game/viewlayer/components/menu/team/info/CharacterInfoWindow.h"
#include "game/viewlayer/mediators/BattleCompleteSceneMediator.h"
#include "game/viewlayer/mediators/BattleLoaderSceneMediator.h"
#include "game/viewlayer/mediators/DialogueViewMediator.h"
#include "game/viewlayer/mediators/EditTeamContentMediator.h"
#include "game/viewlayer/mediators/GameMenuSceneMediator.h"
#include "game/viewlayer/mediators/GoToBattleContentMediator.h"
#include "game/viewlayer/mediators/PreloaderMediator.h"
#include "game/viewlayer/mediators/RightNavBarMediator.h"
#include "game/viewlayer/mediators/SellCharacterButtonMediator.h"
#include "game/viewlayer/mediators/TutorialEndMediator.h"
#include "game/viewlayer/mediators/UnbuiltPvPEndSceneMediator.h"
#include "game/viewlayer/mediators/ViewLayerMediator.h"
#include "game/viewlayer/mediators/popup/CurrencyPopupMediators.h"
#include "game/viewlayer/mediators/popup/LevelUpPopupMediator.h"
#include "game/viewlayer/mediators/popup/RpcErrorPopupMediator.h"
#include "game/viewlayer/mediators/popup/UnlockLocationPopupMediator.h"
#include "game/viewlayer/mediators/worldmap/ButtonLocationMapMediator.h"
#include "game/viewlayer/mediators/worldmap/EventBoardMenuScreenMediator.h"
#include "game/viewlayer/mediators/worldmap/LocationButtonActionButtonsMediator.h"
#include "game/viewlayer/mediators/worldmap/TimeLocationMenuScreenMediator.h"

namespace tarrowind {

void Mediators::configure(MediatorMap& mediatorMap)
{
    // The root, the loading scene and the menu.
    mediatorMap.map<ViewLayer, ViewLayerMediator>();
    mediatorMap.map<PreloaderScene, PreloaderMediator>();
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
    mediatorMap.map<SwapTeamCharactersView, TutorialEndMediator<SwapTeamCharactersView>>();
    mediatorMap.map<CharacterInfoWindow, TutorialEndMediator<CharacterInfoWindow>>();
    mediatorMap.map<SellCharacterButton, SellCharacterButtonMediator>();

    // Into a battle and out of it.
    mediatorMap.map<GoToBattleContent, GoToBattleContentMediator>();
    mediatorMap.map<BattleLoaderScene, BattleLoaderSceneMediator>();
    mediatorMap.map<BattleCompleteScene, BattleCompleteSceneMediator>();
    mediatorMap.map<UnbuiltPvPEndScene, UnbuiltPvPEndSceneMediator>();

    // The battle.
    mediatorMap.map<BattleScene, BattleSceneMediator>();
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
