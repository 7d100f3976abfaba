/*
 * Builds a scene that holds nothing but one centred, localized line. The anchor layout is set on
 * the scene because the label's centring data is meant for it.
 */
#include "game/features/arena/UnbuiltPvPEndScene.h"

#include "engine/ui/controls/Label.h"
#include "game/model/content/Localization.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

UnbuiltPvPEndScene::UnbuiltPvPEndScene(std::string sceneName, const std::string& textId)
    : SceneBase(std::move(sceneName))
{
    setLayout(AnchorLayout{});
    const auto line = make<Label>(UITheme::bmFrontenacBoldFortyWhiteCenterTextRenderer, Localization::getText(textId));
    setLayoutData(*addChild(line), centerInParent());
}

} // namespace tarrowind
