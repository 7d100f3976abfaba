/*
 * Draws a card pack with the promised number of cards on it, and plays the opening of such a pack.
 * `AnimatedBulkCard` makes its rays and pack in the constructor, but adds them, fully transparent,
 * on its first arrival. The owner then calls `startAnimation`, which needs that arrival and a
 * laid-out size, since it centres the pack by `width()` and `height()`. From there a delayed call
 * leads to `squash`, whose end raises `animationCompleteSignal`.
 */
#include "game/features/draws/BulkCards.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/controls/LightRays.h"
#include "game/utils/StringUtils.h"
#include "proto/Tuning.h"

namespace tarrowind {

CTABulkCard::CTABulkCard(bool useGems) : LayoutGroup(AnchorLayout{}), _useGems(useGems)
{
    setTouchable(false);
}

void CTABulkCard::initialize()
{
    const auto picture = addChild(CTAAssets::manager().getImage(_useGems ? "cta-packCrystals" : "cta-packCoins"));
    setSize(picture->width(), picture->height());

    // It tells what the content promises, not what a draw happens to bring.
    const auto count = addChild(
        make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), 16, 0xFFF3D6, TextAlign::Center),
                    StringUtils::format(Localization::getText("ctaBulkNumberOfCards"),
                                        GameContent::instance().globalSettings().amountOfCardsToBuyInBulk)));
    // Centred on the picture, this leaves 15 points free on either side of the text.
    count->setWidth(picture->width() - 30);
    count->setWordWrap(true);
    setLayoutData(*count, AnchorLayoutData{.top = 22, .horizontalCenter = 0});
    LayoutGroup::initialize();
}

AnimatedBulkCard::AnimatedBulkCard(bool useGems) : LayoutGroup(AnchorLayout{})
{
    setTouchable(false);
    _rays = make<LightRays>();
    _pack = make<CTABulkCard>(useGems);
}

void AnimatedBulkCard::onArrival()
{
    LayoutGroup::onArrival();
    // A later arrival must not add the children again or hide a pack that is already on show.
    if (std::exchange(_hasArrived, true))
        return;
    _rays->setAlpha(0);
    _pack->setAlpha(0);
    setLayoutData(*addChild(_rays), centerInParent());
    setLayoutData(*addChild(_pack), centerInParent());
    _rays->play();
}

void AnimatedBulkCard::startAnimation()
{
    if (std::exchange(_hasStarted, true))
        return;
    // Out of the layout, so that its scale turns about its centre.
    _pack->validate();
    setIncludeInLayout(*_pack, false);
    _pack->alignPivot();
    _pack->setPosition(width() / 2, height() / 2);
    // The pack starts larger than its layout size and shrinks to scale 1 as it fades in.
    _pack->setScale(START_SCALE);

    mainScheduler().tween(*_rays, FADE_SECONDS, {.alpha = 1});
    mainScheduler().tween(*_pack, FADE_SECONDS, {.scale = 1, .alpha = 1});
    mainScheduler().delayCall(*this, SQUASH_DELAY, [this] { squash(); });
}

void AnimatedBulkCard::squash()
{
    mainScheduler().tween(*_pack, SQUASH_SECONDS, {.scaleY = 0.5});
    // The fade-in ended a second before this, so the pack is at scale 1 and the flash gets its
    // full size.
    _flash = addChild(make<Quad>(_pack->width(), _pack->height()));
    setIncludeInLayout(*_flash, false);
    _flash->alignPivot();
    _flash->setPosition(_pack->x(), _pack->y());
    _flash->setAlpha(0);
    _rays->stop();
    mainScheduler().tween(*_flash, SQUASH_SECONDS, {.alpha = 1, .onComplete = {*this, [this] {
                                                                                   _flash->removeFromParent(true);
                                                                                   _flash = nullptr;
                                                                                   // Last, so that a listener finds the flash already
                                                                                   // gone. This comes about 2 seconds after
                                                                                   // `startAnimation`: 1.5 of delay and 0.5 of squash.
                                                                                   animationCompleteSignal.dispatch();
                                                                               }}});
}

void AnimatedBulkCard::onDispose()
{
    _rays->stop();
    LayoutGroup::onDispose();
}

} // namespace tarrowind
