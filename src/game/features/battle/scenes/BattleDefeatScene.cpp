/*
 * Builds the defeat scene from a single loaded picture, which the anchor layout set just before
 * keeps centred in the scene.
 */
#include "game/features/battle/scenes/BattleDefeatScene.h"

#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/controls/CustomImageLoader.h"

namespace tarrowind {

void BattleDefeatScene::onInitialize()
{
    setLayout(AnchorLayout{});
    const auto picture =
        addChild(make<CustomImageLoader>(DynamicAssets::getDynamicImagePath("battle-defeat-background")));
    setLayoutData(*picture, centerInParent());
}

} // namespace tarrowind
