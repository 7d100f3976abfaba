/*
 * Shows what a band wins: the heading and the band's number on top, the scroll of the period on
 * the left, the prize in the right half. The constructor takes all the data, and onInitialize
 * places everything once. It works downwards, measuring each text to find where the next piece
 * starts.
 */
#include "game/features/leaderboards/popups/LeaderBoardRewardPopUp.h"

#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/features/leaderboards/info/LeaderBoardPeriodEndScroll.h"
#include "game/features/leaderboards/rewards/LeaderBoardPopUpRewardContainer.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

LeaderBoardRewardPopUp::LeaderBoardRewardPopUp(proto::LeaderboardRewardTO reward, int prizePosition, int period)
    : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT), _reward(std::move(reward)), _prizePosition(prizePosition),
      _period(period)
{
    setBackground();
}

void LeaderBoardRewardPopUp::onInitialize()
{
    const auto border = addChild(make<LayoutGroup>());
    border->addStyleName(UITheme::LAYOUT_GROUP_BORDER_STYLE);
    setLayoutData(*border, fillParent(16));

    const auto heading =
        addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 40),
                             Localization::getText("rewards")));
    setLayoutData(*heading, AnchorLayoutData{.top = 30, .horizontalCenter = 0});
    // The height is read on the next line and is only right for this text once the label has been
    // validated.
    heading->validate();
    const double bandTop = 30 + heading->height();
    // The band counts from 0 but is shown from 1, so band 0 reads as 1.
    const auto band = addChild(make<Label>(
        TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 22),
        StringUtils::format(Localization::getText("leaderBoardRewardPopUpPositionText"), _prizePosition + 1)));
    band->setName("prizePosition");
    setLayoutData(*band, AnchorLayoutData{.top = bandTop, .horizontalCenter = 0});
    band->validate();
    const double bandBottom = bandTop + band->height();

    const auto scroll = addChild(make<LeaderBoardPeriodEndScroll>(_period));
    setLayoutData(*scroll, AnchorLayoutData{.top = bandBottom + 15, .left = 7});

    const auto area = addChild(make<LayoutGroup>(AnchorLayout{}));
    // Spans the right half from beneath the texts to 25 above the bottom, so the tile is centred
    // in that space and not in the popup.
    setLayoutData(*area, AnchorLayoutData{.top = bandBottom, .right = 30, .bottom = 25, .left = NEW_POP_UP_WIDTH / 2});
    const auto tile = area->addChild(make<LeaderBoardPopUpRewardContainer>(_reward));
    tile->setName("prize");
    setLayoutData(*tile, centerInParent());

    addCloseButton(25, {});
}

} // namespace tarrowind
