/*
 * Builds the parts of a resource row in initialize() and fills them from the current item in
 * commitData(). Since the item can change, commitData() sets every text, texture and visibility
 * flag that depends on it, in both directions.
 */
#include "game/features/battle/complete/BattleCompleteResourceRewardRenderer.h"

#include "engine/display/Image.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/content/Localization.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/controls/AmountBadge.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

void BattleCompleteResourceRewardRenderer::initialize()
{
    setLayout(AnchorLayout{});
    setHeight(HEIGHT);
    setTouchable(false);

    _divider = addChild(LobbyAssets::manager().getImage("divider-2"));
    setLayoutData(*_divider, AnchorLayoutData{.top = 0, .right = 20, .left = 20});

    _icon = addChild(make<Image>());
    _icon->setSize(72, 72);
    _icon->setPosition(24, 8);

    _amount = addChild(make<AmountBadge>(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), 17)));
    _amount->setPosition(70, 54);

    _name = addChild(make<Label>(UITheme::bmFrontenacTwentyFiveWhiteBoldLeftTextRenderer));
    _name->setWordWrap(true);
    // The icon ends at 24 + 72 = 96, so the name starts 30 to the right of it.
    setLayoutData(*_name, AnchorLayoutData{.right = 12, .left = 126, .verticalCenter = 0});
}

void BattleCompleteResourceRewardRenderer::commitData()
{
    const std::string id = data().rewardId.value_or("");
    _icon->setTexture(LobbyAssets::manager().getTexture(id + "_resource"));
    _name->setText(Localization::getText(id));
    _amount->setText(std::to_string(data().amount));
    // A single piece shows no badge; the number appears from 2 upwards.
    _amount->setVisible(data().amount > 1);
    // The divider lies on the row's top edge, so the first row goes without.
    _divider->setVisible(index() > 0);
}

} // namespace tarrowind
