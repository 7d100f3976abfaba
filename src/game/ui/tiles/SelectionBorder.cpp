/*
 * Draws a frame that starts hidden, fades in and out endlessly once started, and vanishes when
 * stopped.
 */
#include "game/ui/tiles/SelectionBorder.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"

namespace tarrowind {

SelectionBorder::SelectionBorder()
{
    setBackgroundSkin(LobbyAssets::manager().getScale9Image("selectionBorder", 20, 20, 8, 8));
    setTouchable(false);
    setVisible(false);
    // The negative inset makes the frame larger than its parent: around a 117 by 144 tile it
    // measures 127 by 154.
    setLayoutData(*this, fillParent(-OUTSET));
}

void SelectionBorder::startFlashing()
{
    // Starting twice must not leave two fades running on the same alpha. The alpha is then reset,
    // as the old fade may have ended anywhere between 0 and 1.
    mainScheduler().removeTweens(*this);
    setVisible(true);
    setAlpha(1);
    mainScheduler().tween(*this, FADE_SECONDS, {.alpha = 0, .repeatCount = TweenOptions::ENDLESS, .reverse = true});
}

void SelectionBorder::stopFlashing()
{
    mainScheduler().removeTweens(*this);
    setVisible(false);
}

} // namespace tarrowind
