/*
 * Draws the player's month standing in two parts: a header with the rank, name and honour, and
 * beneath it one of three panels. The screen's setData turns a period into an honour and the
 * current month, looks both up in the rank table, fills the header and builds a new panel. That
 * panel takes the same period and repeats the lookup through honourOf and currentMonth, so header
 * and panel agree on the band. The low and medium panels share BandsAhead for what comes next,
 * while the legend panel shows the player's place instead.
 */
#include "game/features/leaderboards/info/LeaderBoardInfoScreen.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/clocks/GameClock.h"
#include "game/features/leaderboards/rewards/LeaderBoardPopUpRewardContainer.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/LeaderBoardRankData.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/controls/HonourPoints.h"
#include "game/utils/StringUtils.h"

#include <chrono>

namespace tarrowind {

namespace {

// The header box is 10 shorter than this, so it ends at 140 and the panel starts at 150.
constexpr double PANEL_TOP = 150;

const LeaderBoardRankData& ranks()
{
    return GameContent::instance().leaderBoardRankData();
}

std::shared_ptr<Label> addText(LayoutGroup& parent, double size, std::uint32_t colour = 0xFFFFFF)
{
    auto label =
        parent.addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), size, colour)));
    label->setWordWrap(true);
    return label;
}

// Measures the low panel: the text is 270 wide, the divider stands at 300 and the right column
// starts at 320. The medium panel has its own numbers.
constexpr double LEFT_COLUMN_WIDTH = 270;

/// Texts and rows one under the other, each as tall as it needs.
std::shared_ptr<LayoutGroup> addColumn(LayoutGroup& parent)
{
    return parent.addChild(make<LayoutGroup>(VerticalLayout{.gap = 10, .horizontalAlign = HorizontalAlign::Justify}));
}

std::shared_ptr<LayoutGroup> addRewardRow(LayoutGroup& parent)
{
    // The gap is negative, so each tile overlaps the one before it by 40.
    return parent.addChild(make<LayoutGroup>(HorizontalLayout{.gap = -40, .verticalAlign = VerticalAlign::Middle}));
}

/// A band's name in the low panel: as the table has it, the legend band's too.
std::string rankName(const proto::LeaderboardRankTO& rank, int)
{
    // The month is not needed here; the parameter lets the function fit BandsAhead::nameOf, as
    // rankDisplayName does.
    return rank.rankName.str();
}

/// A band's name in the medium panel, where the legend band goes by its title.
std::string rankDisplayName(const proto::LeaderboardRankTO& rank, int month)
{
    // The band is tested by its own threshold and not by the player's honour, so the title is
    // right for a band that the player has yet to reach.
    return ranks().isLegendRank(rank.honourNeeded, month) ? Localization::getText("legendRank") : rank.rankName.str();
}

/// What the low and the medium panel show of the bands ahead.
struct BandsAhead {
    // These are references and own nothing. A BandsAhead lives for one call of show, while the
    // panel that builds it holds the shared pointers.
    Label& nextRankLabel;
    HonourPoints& honourStillNeeded;
    Label& nextRewardsLabel;
    LayoutGroup& nextRewardRow;
    // The one choice in which the two panels differ: rankName for the low panel, rankDisplayName
    // for the medium one.
    std::string (*nameOf)(const proto::LeaderboardRankTO& rank, int month);

    /// The next band with the honour still missing for it, and the first band above with other rewards than the
    /// one reached, with those rewards.
    void show(const LeaderBoardPeriodData& period) const
    {
        const int honour = LeaderBoardInfoScreen::honourOf(period);
        const int month = LeaderBoardInfoScreen::currentMonth();
        // There may be no next band. The label and the honour points then stay as they were, and
        // the rewards below are filled all the same.
        if (const auto* next = ranks().getNextRank(honour, month)) {
            nextRankLabel.setText(
                StringUtils::format(Localization::getText("leaderBoardHonourNeeded"), nameOf(*next, month)));
            // With 320 honour and a next band that starts at 500, this shows 180.
            honourStillNeeded.setHonourPoints(next->honourNeeded - honour);
        }
        // This can be a band further up than the next one, when the next one pays the same as the
        // band reached. The two labels may therefore name different bands.
        const proto::LeaderboardRankTO& better = ranks().getNextRankWithBiggerRewards(honour, month);
        nextRewardsLabel.setText(
            StringUtils::format(Localization::getText("leaderBoardReachRankToGet"), nameOf(better, month)));
        fillRewardRow(nextRewardRow, better.rewards);
    }
};

} // namespace

// Tiles are made anew on each call, and an empty span leaves the row empty.
void fillRewardRow(LayoutGroup& row, std::span<const proto::LeaderboardRewardTO> rewards)
{
    row.removeChildren(true);
    for (const auto& reward : rewards)
        row.addChild(make<LeaderBoardPopUpRewardContainer>(reward, 0.35, true))->setScale(0.6);
}

// The screen.

LeaderBoardInfoScreen::LeaderBoardInfoScreen() : SpriteBase(true, NaN, NaN) {}

// A stored honour of -1 stands for no honour at all. Passed on as it is, it would make the honour
// missing for a band at 100 come out as 101.
int LeaderBoardInfoScreen::honourOf(const LeaderBoardPeriodData& period)
{
    return period.playerHonourPoints() == -1 ? 0 : period.playerHonourPoints();
}

// Cuts the server time down to whole days, which the calendar type needs, and reads the month from
// that: the last minute of 31 March gives 3. The month converts explicitly to unsigned and no
// further, hence the two casts.
int LeaderBoardInfoScreen::currentMonth()
{
    const auto day = std::chrono::floor<std::chrono::days>(GameClock::instance().serverDate());
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(day).month()));
}

// Makes the parts that stay for the screen's life. The name, the honour picture and the honour
// label get no position here, because theirs depends on the band and is set in setData.
void LeaderBoardInfoScreen::onInitialize()
{
    setLayout(AnchorLayout{});
    const auto& assets = LobbyAssets::manager();
    const auto topBg = addChild(assets.getScale9Image("boxOutline", 10, 10, 28, 28));
    setLayoutData(*topBg, AnchorLayoutData{.top = 0, .right = 0, .left = 0});
    topBg->setHeight(PANEL_TOP - 10);

    // This picture is a first filling; setData puts the texture of the reached band in its place.
    _rankBanner = addChild(assets.getImage("rank40-50"));
    _rankBanner->setName("rankBanner");
    setLayoutData(*_rankBanner, AnchorLayoutData{.top = 10, .right = 24});
    const auto rankTextLabel = addText(*this, 18, 0xF0D78E);
    rankTextLabel->setName("rankTextLabel");
    rankTextLabel->setText(Localization::getText("leaderBoardYourRank"));
    setLayoutData(*rankTextLabel, AnchorLayoutData{.top = 12, .left = 25});
    // Made without a text renderer, since setData picks the font size by the band.
    _rankLabel = addChild(make<Label>());
    _rankLabel->setName("rankLabel");
    setLayoutData(*_rankLabel, AnchorLayoutData{.top = 36, .left = 25});
    _playerNameLabel = addText(*this, 26);
    _playerNameLabel->setName("playerNameLabel");
    _honourImage = addChild(assets.getImage("honourPoints"));
    _playerHonourLabel = addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), 24)));
    _playerHonourLabel->setName("playerHonourLabel");

    _detailsContainer = addChild(make<LayoutGroup>(AnchorLayout{}));
    _detailsContainer->setName("detailsContainer");
    setLayoutData(*_detailsContainer, AnchorLayoutData{.top = PANEL_TOP, .right = 0, .bottom = 0, .left = 0});
}

// Writes to the labels made in onInitialize, so they must exist by now. It can be called again
// with another period: the header parts are overwritten and the panel is replaced.
void LeaderBoardInfoScreen::setData(const LeaderBoardPeriodData& period)
{
    const int honour = honourOf(period);
    const int month = currentMonth();
    const bool isLegend = ranks().isLegendRank(honour, month);
    const proto::LeaderboardRankTO& reached = ranks().getRankForHonour(honour, month);

    _playerNameLabel->setText(signedInProfile().name());
    _playerHonourLabel->setText(std::to_string(honour));
    // The legend text also carries the player's position and is longer than a band's name, so it
    // gets the smaller size.
    _rankLabel->setTextRendererFactory(
        TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), isLegend ? 55 : 75));
    _rankLabel->setText(
        isLegend ? StringUtils::format(Localization::getText("leaderBoardRankLegend"), period.playerPosition())
                 : reached.rankName.str());
    // A legend's title is long: the name and the honour go beneath it, from the left edge.
    const double left = isLegend ? 25 : 150;
    // For a legend the three share a line: name at 25, picture at 205 and honour at 253, with tops
    // of 100, 100 and 104. Otherwise the picture and honour go under the name: name at 150 by 44,
    // picture at 150 by 84, honour at 198 by 90.
    const double top = isLegend ? 100 : 44;
    setLayoutData(*_playerNameLabel, AnchorLayoutData{.top = top, .left = left});
    setLayoutData(*_honourImage,
                  AnchorLayoutData{.top = top + (isLegend ? 0 : 40), .left = left + (isLegend ? 180 : 0)});
    setLayoutData(*_playerHonourLabel,
                  AnchorLayoutData{.top = top + (isLegend ? 4 : 46), .left = left + (isLegend ? 228 : 48)});

    // The old panel goes on every call, even if the new one is of the same kind, so no text of an
    // earlier period can remain.
    _detailsContainer->removeChildren(true);
    std::shared_ptr<SpriteBase> panel;
    // Rewards are checked before the legend, so a legend band without rewards would get the low
    // panel.
    if (reached.rewards.empty()) {
        auto low = make<LeaderBoardInfoLowRank>();
        low->setData(period);
        panel = low;
    } else if (isLegend) {
        auto legend = make<LeaderBoardInfoLegendRank>();
        legend->setData(period);
        panel = legend;
    } else {
        auto medium = make<LeaderBoardInfoMedRank>();
        medium->setData(period);
        panel = medium;
    }
    setLayoutData(*_detailsContainer->addChild(panel), fillParent());
    _rankBanner->setTexture(LobbyAssets::manager().getTexture(ranks().getRankIconForHonour(honour, month)));
}

// The low panel.

LeaderBoardInfoLowRank::LeaderBoardInfoLowRank() : SpriteBase(true, NaN, NaN) {}

// The left column has a fixed text width, while the right one is anchored on both sides and takes
// the rest of the panel.
void LeaderBoardInfoLowRank::onInitialize()
{
    setLayout(AnchorLayout{});
    const auto left = addColumn(*this);
    setLayoutData(*left, AnchorLayoutData{.top = 6, .left = 20});
    _nextRankLabel = addText(*left, 22);
    _nextRankLabel->setName("nextRankLabel");
    // The left column has no right anchor, so the wrapping text gets its width here.
    _nextRankLabel->setWidth(LEFT_COLUMN_WIDTH);
    _honourPoints = left->addChild(make<HonourPoints>());
    const auto keepFightingLabel = addText(*left, 20, 0xF0D78E);
    keepFightingLabel->setName("keepFightingLabel");
    keepFightingLabel->setText(Localization::getText("leaderBoardKeepFighting"));
    const auto firstDivider = addChild(LobbyAssets::manager().getImage("vertical-divider"));
    setLayoutData(*firstDivider, AnchorLayoutData{.top = 0, .bottom = 0, .left = LEFT_COLUMN_WIDTH + 30});

    const auto right = addColumn(*this);
    setLayoutData(*right, AnchorLayoutData{.top = 6, .right = 10, .left = LEFT_COLUMN_WIDTH + 50});
    _nextRewardsLabel = addText(*right, 22);
    _nextRewardsLabel->setName("nextRewardsLabel");
    _rewardHolder = addRewardRow(*right);
    _rewardHolder->setName("rewardHolder");
}

void LeaderBoardInfoLowRank::setData(const LeaderBoardPeriodData& period)
{
    // The screen calls this before it adds the panel to the display list. The labels used below
    // are made in onInitialize, so validate has to come first; the other two panels do the same.
    validate();
    BandsAhead{*_nextRankLabel, *_honourPoints, *_nextRewardsLabel, *_rewardHolder, rankName}.show(period);
}

// The medium panel.

LeaderBoardInfoMedRank::LeaderBoardInfoMedRank() : SpriteBase(true, NaN, NaN) {}

// The left column holds what the reached band pays and the right one what lies ahead.
void LeaderBoardInfoMedRank::onInitialize()
{
    setLayout(AnchorLayout{});
    const auto left = addColumn(*this);
    setLayoutData(*left, AnchorLayoutData{.top = 6, .left = 20});
    const auto currentRewardsLabel = addText(*left, 22, 0xF0D78E);
    currentRewardsLabel->setName("currentRewardsLabel");
    currentRewardsLabel->setText(Localization::getText("leaderBoardCurrentRewards"));
    _currRewardHolder = addRewardRow(*left);
    _currRewardHolder->setName("currRewardHolder");
    const auto firstDivider = addChild(LobbyAssets::manager().getImage("vertical-divider"));
    setLayoutData(*firstDivider, AnchorLayoutData{.top = 0, .bottom = 0, .left = 250});

    const auto right = addColumn(*this);
    setLayoutData(*right, AnchorLayoutData{.top = 6, .right = 10, .left = 265});
    _nextRankLabel = addText(*right, 20);
    _nextRankLabel->setName("nextRankLabel");
    _honourPoints = right->addChild(make<HonourPoints>());
    // This divider is a child of the column and not anchored to the panel, so it moves down when
    // the text above it takes more lines.
    const auto secondDivider = right->addChild(LobbyAssets::manager().getImage("horizontal-divider"));
    secondDivider->setName("secondDivider");
    _nextRewardsLabel = addText(*right, 20);
    _nextRewardsLabel->setName("nextRewardsLabel");
    _nextRewardHolder = addRewardRow(*right);
    _nextRewardHolder->setName("nextRewardHolder");
}

void LeaderBoardInfoMedRank::setData(const LeaderBoardPeriodData& period)
{
    validate();
    // Not empty when the screen builds this panel, since it does so just for a band with rewards.
    fillRewardRow(*_currRewardHolder,
                  ranks()
                      .getRankForHonour(LeaderBoardInfoScreen::honourOf(period), LeaderBoardInfoScreen::currentMonth())
                      .rewards);
    BandsAhead{*_nextRankLabel, *_honourPoints, *_nextRewardsLabel, *_nextRewardHolder, rankDisplayName}.show(period);
}

// The legend panel.

LeaderBoardInfoLegendRank::LeaderBoardInfoLegendRank() : SpriteBase(true, NaN, NaN) {}

// Parts are stacked at fixed heights: the box from 4 to 60, the heading at 70, the divider at 98
// and the rewards at 110. A change to one means moving those below it.
void LeaderBoardInfoLegendRank::onInitialize()
{
    setLayout(AnchorLayout{});
    const auto banner = addChild(LobbyAssets::manager().getScale9Image("boxOutline", 10, 10, 28, 28));
    banner->setName("victoryBanner");
    banner->setHeight(56);
    setLayoutData(*banner, AnchorLayoutData{.top = 4, .right = 20, .left = 20});
    // A sibling of the box and not its child, added after it so that the text is drawn on top.
    _victoryLabel =
        addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 24, 0xF0D78E)));
    _victoryLabel->setName("victoryLabel");
    setLayoutData(*_victoryLabel, AnchorLayoutData{.top = 18, .horizontalCenter = 0});
    const auto currentRewardsLabel = addText(*this, 20);
    currentRewardsLabel->setName("currentRewardsLabel");
    currentRewardsLabel->setText(Localization::getText("leaderBoardCurrentRewards"));
    setLayoutData(*currentRewardsLabel, AnchorLayoutData{.top = 70, .horizontalCenter = 0});
    const auto firstDivider = addChild(LobbyAssets::manager().getImage("horizontal-divider"));
    setLayoutData(*firstDivider, AnchorLayoutData{.top = 98, .horizontalCenter = 0});
    _currRewardHolder = addRewardRow(*this);
    _currRewardHolder->setName("currRewardHolder");
    setLayoutData(*_currRewardHolder, AnchorLayoutData{.top = 110, .horizontalCenter = 0});
}

void LeaderBoardInfoLegendRank::setData(const LeaderBoardPeriodData& period)
{
    validate();
    const int honour = LeaderBoardInfoScreen::honourOf(period);
    // Place 100 still counts as in the top hundred; 101 is the first that does not.
    _victoryLabel->setText(
        Localization::getText(period.playerPosition() > 100 ? "legendRankNotInTop100" : "legendRankTop100"));
    fillRewardRow(*_currRewardHolder, ranks().getRankForHonour(honour, LeaderBoardInfoScreen::currentMonth()).rewards);
}

} // namespace tarrowind
