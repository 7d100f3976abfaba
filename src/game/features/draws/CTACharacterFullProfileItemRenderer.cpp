/*
 * Shows one drawn hero as a tile and fades it in once its picture has loaded. `initialize` builds
 * the lasting parts, while `commitData` runs for each new card: it replaces the picture, hides
 * everything and waits for `onPictureLoaded`. That either shows the tile at once or tweens it in,
 * after which `markAppeared` tells the owner. `_hasAppeared` stays set, so a tile that has played
 * its appearance doesn't play it again for another card.
 */
#include "game/features/draws/CTACharacterFullProfileItemRenderer.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Quad.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/controls/cards/RarityContainer.h"
#include "game/utils/StringUtils.h"
#include "proto/Cards.h"

namespace tarrowind {

CTACharacterFullProfileItemRenderer::CTACharacterFullProfileItemRenderer()
{
    setSize(WIDTH, HEIGHT);
}

void CTACharacterFullProfileItemRenderer::initialize()
{
    _name = addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 20,
                                                                 TextRenderUtils::WHITE, TextAlign::Center)));
    _name->setWidth(WIDTH);
    _name->setWordWrap(true);

    // A little wider than the tile, so that the stars have room.
    _rarityStrip = addChild(make<LayoutGroup>(
        HorizontalLayout{.horizontalAlign = HorizontalAlign::Center, .verticalAlign = VerticalAlign::Middle}));
    _rarityStrip->setSize(WIDTH + 10, STRIP_HEIGHT);
    const auto shade = make<Quad>(WIDTH + 10, STRIP_HEIGHT, 0x000000);
    shade->setAlpha(0.6);
    _rarityStrip->setBackgroundSkin(shade);
    _stars = _rarityStrip->addChild(make<RarityContainer>("starBig"));
    _stars->setScale(0.7);
    // The picture covers y 5 to 218 and the strip 201 to 235, so the strip's middle lies on the
    // picture's lower edge.
    _rarityStrip->setPosition(-5, PICTURE_HEIGHT + 5 - STRIP_HEIGHT / 2);

    _border = LobbyAssets::manager().getScale9Image("selectionBorder", 20, 20, 8, 8);
    _border->setTouchable(false);
    // The height is 213 + 17 + 10 = 240, which takes in the strip's end at 235 with 5 points to
    // spare.
    _border->setSize(WIDTH + 10, PICTURE_HEIGHT + STRIP_HEIGHT / 2 + 10);
    _border->setPosition(-5, 0);
    _border->setVisible(false);
}

void CTACharacterFullProfileItemRenderer::commitData()
{
    hideBorder();
    // Position 5 still animates and position 6 doesn't. A tile marked here never reaches
    // `markAppeared`, so it doesn't call `onFadeInComplete`.
    if (!_hasAppeared && index() > LAST_ANIMATED_POSITION)
        _hasAppeared = true;

    if (_picture)
        _picture->removeFromParent(true);
    const auto& card = *data();
    _picture =
        addChild(make<CustomImageLoader>(DynamicAssets::getCardImagePath(card.graphicId()),
                                         Callback<>{*this, &CTACharacterFullProfileItemRenderer::onPictureLoaded}));
    _picture->setSize(PICTURE_WIDTH, PICTURE_HEIGHT);
    _picture->setAlpha(0);

    _name->setText(StringUtils::getMultilineString(Localization::getText(card.templateName())));
    _name->validate();
    // Under the stars, where the eye goes next.
    _name->setY(PICTURE_HEIGHT + STRIP_HEIGHT / 2 + 14);
    _stars->setFromCardTemplateTO(card.cardTemplate());
    _name->setAlpha(0);
    _rarityStrip->setAlpha(0);
    // Above the picture, which was just added.
    addChild(_rarityStrip);
    // `hideBorder` took it off its parent, so it is added back here, above the strip.
    addChild(_border);
}

void CTACharacterFullProfileItemRenderer::onPictureLoaded()
{
    // With the pivot in the centre, the picture shrinks from 1.5 towards its middle instead of a
    // corner.
    _picture->alignPivot();
    _picture->setPosition(PICTURE_WIDTH / 2, PICTURE_HEIGHT / 2 + 5);
    if (_hasAppeared) {
        _picture->setAlpha(1);
        _name->setAlpha(1);
        _rarityStrip->setAlpha(1);
        showMaxRarityBorder();
        return;
    }
    _picture->setScale(1.5);
    mainScheduler().tween(*_picture, 0.25, {.scale = 1, .alpha = 1});
    mainScheduler().tween(*_name, 0.2, {.alpha = 1, .delay = 0.25});
    // The strip ends 0.45 seconds after the picture has loaded, together with the name, so its end
    // stands for the whole tile's.
    mainScheduler().tween(
        *_rarityStrip, 0.2,
        {.alpha = 1, .delay = 0.25, .onComplete = {*this, &CTACharacterFullProfileItemRenderer::markAppeared}});
}

void CTACharacterFullProfileItemRenderer::markAppeared()
{
    _hasAppeared = true;
    showMaxRarityBorder();
    if (onFadeInComplete)
        onFadeInComplete();
}

void CTACharacterFullProfileItemRenderer::showMaxRarityBorder()
{
    if (!hasData() || data()->cardTemplate().maxRarity != 5)
        return;
    _border->setVisible(true);
    _border->setAlpha(1);
    // It pulses without end until `hideBorder` or `onDispose` removes the tween.
    mainScheduler().tween(*_border, 1, {.alpha = 0, .repeatCount = TweenOptions::ENDLESS, .reverse = true});
}

void CTACharacterFullProfileItemRenderer::hideBorder()
{
    // Without this, a tile reused for another card would keep the old card's pulse running.
    mainScheduler().removeTweens(*_border);
    _border->setVisible(false);
    _border->removeFromParent();
}

void CTACharacterFullProfileItemRenderer::onDispose()
{
    mainScheduler().removeTweens(*_border);
    ItemRenderer::onDispose();
}

} // namespace tarrowind
