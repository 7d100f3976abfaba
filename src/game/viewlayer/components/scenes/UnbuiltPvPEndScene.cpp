/*
 * Puts one line of localised text in the middle of a scene, while the mediator asks for the world
 * map after 3.5 seconds, with no tap needed.
 */
#include "game/viewlayer/components/scenes/UnbuiltPvPEndScene.h"

#include "engine/ui/controls/Label.h"
#include "game/events/BattleResultEvents.h"
#include "game/model/content/Localization.h"
#include "game/viewlayer/components/theme/UITheme.h"
#include "platform/Timers.h"

namespace tarrowind {

UnbuiltPvPEndScene::UnbuiltPvPEndScene(std::string sceneName, const std::string& textId)
    : SceneBase(std::move(sceneName))
{
    setLayout(AnchorLayout{});
    const auto line = make<Label>(UITheme::bmFrontenacBoldFortyWhiteCenterTextRenderer, Localization::getText(textId));
    setLayoutData(*addChild(line), centerInParent());
}

void UnbuiltPvPEndSceneMediator::initialize()
{
    constexpr double READING_MILLISECONDS = 3500;
    // The wait counts from the mediator's start, not from the scene's construction.
    setTimeout(*this, READING_MILLISECONDS,
               [this] { dispatch(BattlePvPEndSceneEvent(BattlePvPEndSceneEvent::GO_TO_WORLD_MAP)); });
}

} // namespace tarrowind
