/*
 * Builds one reward tile, a picture with two centred captions beneath it, and lets it fade and
 * shrink into place. The constructor does it all: a card is looked up in the game content and gets
 * a rarity strip, while every other reward type is treated as a tarot card whose id gives both
 * picture and name. The parts hang on the inner face, which is animated while the renderer keeps
 * its fixed size.
 */
#include "game/features/battle/complete/BattleCardRewardRenderer.h"

#include "base/Unicode.h"
#include "engine/display/Quad.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/ui/MenuParts.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/controls/cards/RarityContainer.h"
#include "game/utils/AnimationClockController.h"
#include "proto/Battle.h"
#include "proto/Cards.h"

namespace tarrowind {

BattleCardRewardRenderer::BattleCardRewardRenderer(const proto::BattleRewardTO& reward, double delay)
    : _face(addChild(make<LayoutGroup>(AnchorLayout{})))
{
    setSize(SIZE.width, SIZE.height);
    _face->setSize(SIZE.width, SIZE.height);
    // With the pivot in the middle the face scales about its centre. The position must then be the
    // middle too, 120 and 200, or the face would be shifted off the tile.
    _face->setPivot(SIZE.width / 2, SIZE.height / 2);
    _face->setPosition(SIZE.width / 2, SIZE.height / 2);

    const std::string id = reward.rewardId.value_or("");
    if (reward.rewardType == proto::BattleRewardTypeTO::Card) {
        showHero(GameContent::instance().getCard(id));
    } else {
        addPicture(DynamicAssets::getTarotCardImagePath(id));
        addCaption(id, "TAROT");
    }

    // The starting values of the animation: the face is invisible until the delay is over, and at
    // 1.3 it measures 312 by 520.
    _face->setAlpha(0);
    _face->setScale(1.3);
    AnimationClockController::animate(*_face, 0.3, {.scale = 1, .alpha = 1, .delay = delay});
}

void BattleCardRewardRenderer::showHero(const proto::CardTemplateTO& card)
{
    // The picture goes in first, because later children are drawn over earlier ones and the strip
    // has to lie on top.
    addPicture(DynamicAssets::getCardImagePath(card.graphicId));

    const auto shade = make<Quad>(1, 1, 0x000000);
    shade->setAlpha(0.6);
    const auto strip = _face->addChild(make<LayoutGroup>(AnchorLayout{}));
    strip->setBackgroundSkin(shade);
    strip->setSize(208, 44);
    // The top is 300 - 56 = 244. With its height of 44 the strip ends at 288, which is 12 above
    // the picture's lower edge.
    setLayoutData(*strip, AnchorLayoutData{.top = PICTURE_HEIGHT - 56, .horizontalCenter = 0});

    const auto stars = strip->addChild(make<RarityContainer>("starBig"));
    stars->setFromCardTemplateTO(card);
    setLayoutData(*stars, centerInParent());

    addCaption(card.name, "HERO");
}

void BattleCardRewardRenderer::addPicture(std::string path)
{
    const auto picture = _face->addChild(make<CustomImageLoader>(std::move(path)));
    picture->setSize(SIZE.width, PICTURE_HEIGHT);
}

void BattleCardRewardRenderer::addCaption(const std::string& nameId, const std::string& kindId)
{
    const auto name =
        _face->addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 22),
                                    toUpperCase(Localization::getText(nameId))));
    name->setWordWrap(true);
    setLayoutData(*name, AnchorLayoutData{.top = PICTURE_HEIGHT + 10, .right = 0, .left = 0});

    const auto kind = _face->addChild(make<Label>(MenuParts::captionStyle(), Localization::getText(kindId)));
    // The top is measured from the lower edge of the name, so the kind moves down when a long name
    // wraps.
    setLayoutData(*kind, AnchorLayoutData{.top = 0, .horizontalCenter = 0, .topAnchorDisplayObject = name});
}

} // namespace tarrowind
