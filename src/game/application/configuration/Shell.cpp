/*
 * Registers the shell feature: the game menu scene, the command that its transfer event sets off,
 * and the mediators of the root view, the menu, its bar, the dialogue, the tutorials and two
 * popups. All of it goes into three parts of the registry, commands, scenes and mediators, in a
 * single call.
 */
#include "engine/context/EventCommandMap.h"
#include "engine/context/MediatorMap.h"
#include "game/application/configuration/Configuration.h"
#include "game/dialogue/DialogueView.h"
#include "game/dialogue/DialogueViewMediator.h"
#include "game/shell/FeatureRegistry.h"
#include "game/shell/GameMenuScene.h"
#include "game/shell/GameMenuSceneMediator.h"
#include "game/shell/GameMenuSceneTransitionController.h"
#include "game/shell/RightNavBarMediator.h"
#include "game/shell/Scenes.h"
#include "game/shell/ViewLayer.h"
#include "game/shell/ViewLayerMediator.h"
#include "game/shell/navbar/RightNavBar.h"
#include "game/shell/tutorial/TutorialMediators.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/popups/currency/CurrencyPopupMediators.h"
#include "game/ui/popups/currency/NotEnoughCurrencyPopup.h"
#include "game/ui/popups/currency/RefillStaminaPopup.h"

namespace tarrowind {

void Shell::configure(FeatureRegistry& registry)
{
    // The menu and the sequence that greets the player in it.
    registry.commands.map<GameMenuSceneTransitionController>(SceneTransferEvent::SCENE_GAME_MENU);
    // The row's event is the one that the command above is mapped to, so the two must change
    // together, or the transition controller is no longer tied to this scene. The assignment
    // replaces a row already stored under GAME_MENU.
    registry.scenes.rows[SceneBase::GAME_MENU] = {.make = [](auto&) { return make<GameMenuScene>(); },
                                                  .event = SceneTransferEvent::SCENE_GAME_MENU,
                                                  .sound = AudioHelper::MUSIC_GAME_BG};

    // The root, the menu and its bars.
    registry.mediators.map<ViewLayer, ViewLayerMediator>();
    registry.mediators.map<GameMenuScene, GameMenuSceneMediator>();
    registry.mediators.map<RightNavBar, RightNavBarMediator>();
    registry.mediators.map<DialogueView, DialogueViewMediator>();
    registry.mediators.map<Tutorial, TutorialContainerMediator>();
    registry.mediators.map<ActiveTutorial, ActiveTutorialMediator>();

    // Popups that several features open.
    registry.mediators.map<RefillStaminaPopup, RefillStaminaPopupMediator>();
    registry.mediators.map<NotEnoughCurrencyPopup, NotEnoughCurrencyPopupMediator>();
}

} // namespace tarrowind
