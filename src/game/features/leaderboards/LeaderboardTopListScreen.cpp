/*
 * Lays out one board as a ranking with a prize column beside it, and swaps both for a centred
 * message when there are no players. The parts are made once in onInitialize, and setData then
 * chooses which of them show, so it can be called again with another board.
 */
#include "game/features/leaderboards/LeaderboardTopListScreen.h"

#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/features/leaderboards/list/LeaderBoardList.h"
#include "game/features/leaderboards/prizes/LeaderBoardPrizeContainer.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"

namespace tarrowind {

LeaderboardTopListScreen::LeaderboardTopListScreen() : SpriteBase(true, NaN, NaN) {}

void LeaderboardTopListScreen::onInitialize()
{
    setLayout(AnchorLayout{});
    _list = addChild(make<LeaderBoardList>());
    _list->setName("ranking");
    // The right inset is the prize column's 104 plus a gap of 8, so the list ends 112 from the
    // edge and the two do not overlap.
    setLayoutData(*_list,
                  AnchorLayoutData{.top = CAPTION_SPACE, .right = PRIZE_COLUMN_WIDTH + 8, .bottom = 0, .left = 0});

    _prizeContainer = addChild(make<LeaderBoardPrizeContainer>());
    _prizeContainer->setWidth(PRIZE_COLUMN_WIDTH);
    setLayoutData(*_prizeContainer, AnchorLayoutData{.top = CAPTION_SPACE, .right = 0, .bottom = 0});

    _noDataTextContainer =
        addChild(make<LayoutGroup>(VerticalLayout{.gap = 12, .horizontalAlign = HorizontalAlign::Center}));
    _noDataTextContainer->setName("noData");
    _noDataTextContainer->addChild(LobbyAssets::manager().getImage("honourPoints"))->setScale(1.5);
    const auto label = _noDataTextContainer->addChild(
        make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_DESC(), 24),
                    Localization::getText("leaderBoardNoData")));
    label->setName("noDataLabel");
    setLayoutData(*_noDataTextContainer, centerInParent());
    // Hidden until setData knows that there is nothing to rank.
    _noDataTextContainer->setVisible(false);
}

// Uses the parts that onInitialize makes, so it must run after it. Null stands for a board that
// the server did not have.
void LeaderboardTopListScreen::setData(const LeaderBoardPeriodData* period)
{
    // The prize column is tied to the list once, before the list gets its first rows; later calls
    // keep that tie.
    if (!std::exchange(_isBound, true))
        _prizeContainer->setLeaderBoardList(_list);

    const bool hasRows = period && period->hasPlayers();
    _list->setVisible(hasRows);
    _prizeContainer->setVisible(hasRows);
    _noDataTextContainer->setVisible(!hasRows);
    // A board without players still replaces the list's rows, whereas null leaves the old ones in
    // place, hidden.
    if (period)
        _list->setData(period->slots(), period->period());
}

} // namespace tarrowind
