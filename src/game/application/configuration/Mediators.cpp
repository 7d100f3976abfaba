#include "game/application/configuration/Configuration.h"

#include "engine/context/MediatorMap.h"
#include "game/features/battle/gestures/BattleSkillSelectLayerMediator.h"
#include "game/features/battle/hud/HudMediators.h"
#include "game/features/battle/scene/BattleSceneMediator.h"
#include "game/features/battle/tarot/BattleTarotLayerMediator.h"
#include "game/viewlayer/components/menu/team/SwapTeamCharactersView.h"
#include "game/viewlayer/components/menu/team/info/CharacterInfoWindow.h"
#include "game/viewlayer/components/scenes/UnbuiltPvPEndScene.h"
#include "game/viewlayer/mediators/BattleCompleteSceneMediator.h"
#include "game/viewlayer/mediators/BattleLoaderSceneMediator.h"
#include "game/viewlayer/mediators/DialogueViewMediator.h"
#include "game/viewlayer/mediators/GameMenuSceneMediator.h"
#include "game/viewlayer/mediators/GoToBattleContentMediator.h"
#include "game/viewlayer/mediators/PreloaderMediator.h"
#include "game/viewlayer/mediators/SellCharacterButtonMediator.h"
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
    // Start-up.

    // Scenes and menu.
    mediatorMap.map<ViewLayer, ViewLayerMediator>();
    mediatorMap.map<PreloaderScene, PreloaderMediator>();
    mediatorMap.map<GameMenuScene, GameMenuSceneMediator>();
    mediatorMap.map<RpcErrorPopup, RpcErrorPopupMediator>();

    // Battle.

    // Gestures and tarot.
    mediatorMap.map<BattleTarotLayer, BattleTarotLayerMediator>();
    mediatorMap.map<BattleSkillSelectLayer, BattleSkillSelectLayerMediator>();

    // Battle scene.
    mediatorMap.map<BattleLoaderScene, BattleLoaderSceneMediator>();
    mediatorMap.map<BattleScene, BattleSceneMediator>();
    mediatorMap.map<BattlePauseBar, BattlePauseBarMediator>();
    mediatorMap.map<BattleTargetDrawLayer, BattleTargetDrawLayerMediator>();
    mediatorMap.map<SkillBar, SkillBarMediator>();
    mediatorMap.map<BattleAttackTimerBar, BattleAttackTimerBarMediator>();
    mediatorMap.map<DropsLayer, DropsLayerMediator>();

    // Story dialogues.
    mediatorMap.map<DialogueView, DialogueViewMediator>();

    // Battle entry and exit.
    mediatorMap.map<GoToBattleContent, GoToBattleContentMediator>();
    mediatorMap.map<BattleCompleteScene, BattleCompleteSceneMediator>();
    mediatorMap.map<UnbuiltPvPEndScene, UnbuiltPvPEndSceneMediator>();
    mediatorMap.map<NotEnoughCurrencyPopup, NotEnoughCurrencyPopupMediator>();
    mediatorMap.map<RefillStaminaPopup, RefillStaminaPopupMediator>();
    mediatorMap.map<LevelUpPopup, LevelUpPopupMediator>();

    // Team and heroes.
    mediatorMap.map<SellCharacterButton, SellCharacterButtonMediator>();
    mediatorMap.map<SwapTeamCharactersView, TutorialEndMediator<SwapTeamCharactersView>>();
    mediatorMap.map<CharacterInfoWindow, TutorialEndMediator<CharacterInfoWindow>>();

    // World map.
    mediatorMap.map<ButtonLocationMap, ButtonLocationMapMediator>();
    mediatorMap.map<LocationButtonActionButtons, LocationButtonActionButtonsMediator>();
    mediatorMap.map<UnlockLocationPopup, UnlockLocationPopupMediator>();
    mediatorMap.map<TimedLocationMenuScreen, TimeLocationMenuScreenMediator>();
    mediatorMap.map<EventBoardMenuScreen, EventBoardMenuScreenMediator>();
}

} // namespace tarrowind
