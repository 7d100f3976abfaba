/*
 * Dresses a toggle switch in the battle art and fades it in when it becomes available and out when
 * it doesn't.
 */
#include "game/features/battle/hud/AutoPlaySwitch.h"

#include "base/Unicode.h"
#include "engine/display/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/utils/AnimationClockController.h"

namespace tarrowind {

AutoPlaySwitch::AutoPlaySwitch(bool selected)
{
    // The two ends and the middle add up to the switch's width: 24 + 102 + 24 = 150.
    constexpr double TRACK_END = 24;
    constexpr double TRACK_MIDDLE = 102;
    constexpr double LABEL_SIZE = 17;

    const auto& assets = BattleAssets::manager();
    setOnTrackSkin(assets.getScale3Image("autoplayController-on", TRACK_END, TRACK_MIDDLE));
    setOffTrackSkin(assets.getScale3Image("autoplayController-off", TRACK_END, TRACK_MIDDLE));
    thumb().setDefaultSkin(assets.getImage("button_autoplay"));
    thumb().setDownSkin(assets.getImage("button_autoplay-pressed"));
    thumb().setLabelFactory(TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), LABEL_SIZE));
    thumb().setLabel(toUpperCase(Localization::getText("autoPlay")));

    setName("autoPlay");
    setSize(SIZE.width, SIZE.height);
    setSelected(selected);
    // The same state that setAvailable(false) leads to, but without a fade.
    setAlpha(0);
    setTouchable(false);
}

// Touch changes at once and only the look takes 0.3 seconds, so a switch that is fading out no
// longer reacts.
void AutoPlaySwitch::setAvailable(bool available)
{
    setTouchable(available);
    // A fade still running would pull alpha towards its old goal when availability changes
    // quickly.
    AnimationClockController::removeAnimations(*this);
    AnimationClockController::animate(*this, 0.3, {.alpha = available ? 1 : 0});
}

} // namespace tarrowind
