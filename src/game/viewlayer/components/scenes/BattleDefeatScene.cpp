/*
 * Shows the defeat picture in the middle of the scene, under an anchor layout that the picture's
 * centring data is meant for.
 */
#include "game/viewlayer/components/scenes/BattleDefeatScene.h"

#include "game/viewlayer/assetmanagers/DynamicAssets.h"
#include "game/viewlayer/components/controls/CustomImageLoader.h"

namespace tarrowind {

void BattleDefeatScene::onInitialize()
{
    setLayout(AnchorLayout{});
    const auto picture =
        addChild(make<CustomImageLoader>(DynamicAssets::getDynamicImagePath("battle-defeat-background")));
    setLayoutData(*picture, centerInParent());
}

} // namespace tarrowind
