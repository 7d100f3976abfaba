/*
 * Presents a week's or a month's win as a chain of steps, each started by the end of the one
 * before. When the popup has come in, the heading animates and the chest's assets load; the shut
 * chest plays once, a flash covers the change to the open one, and the result and the claim button
 * fade in. Without the chest movies the chain goes from loading straight to the result. The win is
 * stored by setData and written out by fillResult, whichever of setData and onInitialize comes
 * first. Claiming is possible only after the button's fade, and it closes the popup.
 */
#include "game/features/leaderboards/popups/LeaderBoardWinResultPopup.h"

#include "base/Unicode.h"
#include "engine/movies/Movie.h"
#include "engine/movies/MovieLibrary.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/core/Constants.h"
#include "game/core/EventTracker.h"
#include "game/features/leaderboards/rewards/LeaderBoardPopUpRewardContainer.h"
#include "game/model/TimeUtil.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/LeaderBoardRankData.h"
#include "game/model/content/Localization.h"
#include "game/ui/DisplayUtil.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/AnimationClockController.h"
#include "game/utils/StringUtils.h"

#include <fmt/format.h>

namespace tarrowind {

namespace {

// Builds one style rule; the doubled braces are fmt's way to write single ones. "big" and 40 give
// ".big { font-family: ...; color: #ffffff; font-size: 40; text-align: center }". The name must
// match a class given to generateClassSpanStrings, or the rule applies to nothing.
std::string titleRule(std::string_view name, int size, std::string_view align = "center")
{
    return fmt::format(".{} {{ font-family: {}; color: #ffffff; font-size: {}; text-align: {} }}", name,
                       FontHelper::FRONTENAC_BOLD(), size, align);
}

} // namespace

// The heading.

AnimatedLeaderBoardRewardTitle::AnimatedLeaderBoardRewardTitle() : SpriteBase(false, NaN, HEIGHT) {}

void AnimatedLeaderBoardRewardTitle::onInitialize()
{
    // startAnimation places and moves the three pieces itself, so no layout may position them.
    setLayout(NoLayout{});
    _text = addChild(make<Label>(TextRenderUtils::createHtmlRenderer(titleRule("normal", 26) + titleRule("big", 40))));
    _text->setText(StringUtils::format(Localization::getText("animatedLeaderBoardRewardTitle"),
                                       StringUtils::generateClassSpanStrings({"normal", "big"})));
    _left = addChild(LobbyAssets::manager().getImage("side-divider"));
    _right = addChild(LobbyAssets::manager().getImage("side-divider"));
    _right->setScaleX(-1);
}

// Keeps the heading unseen between its arrival on the stage and startAnimation, which the popup
// calls only after its own entrance.
void AnimatedLeaderBoardRewardTitle::onAddedToStage()
{
    SpriteBase::onAddedToStage();
    hideAll();
}

void AnimatedLeaderBoardRewardTitle::hideAll()
{
    // The casts give the braced list a single element type, which the loop needs: a Label pointer
    // and an Image pointer have none in common by themselves.
    for (const auto& part :
         {std::static_pointer_cast<DisplayObject>(_text), std::static_pointer_cast<DisplayObject>(_left),
          std::static_pointer_cast<DisplayObject>(_right)})
        part->setAlpha(0);
}

// Fades the text in while it sinks into place, and the dividers while they drift apart. The owner
// must have set a width first, as the constructor leaves it NaN and every x here derives from it.
void AnimatedLeaderBoardRewardTitle::startAnimation()
{
    constexpr double SECONDS = 1;
    constexpr double SPREAD = 20;
    // Starts from nothing visible even if the heading has been shown before.
    hideAll();
    _text->validate();
    // With a width of 600 and a text 400 wide, the text starts at 100. Dividers 50 wide then start
    // at x = 50 and x = 550 and end at 30 and 570.
    const double textX = (width() - _text->width()) / 2;
    const double textY = (HEIGHT - _text->height()) / 2;
    // Starts 5 above its final place; the tween brings it down to textY.
    _text->setPosition(textX, textY - 5);
    mainScheduler().tween(*_text, SECONDS, {.y = textY, .alpha = 1});

    // A quarter of the spare height goes above the dividers, against half for the text, so they
    // sit higher than its middle.
    const double decorationY = (HEIGHT - _left->height()) / 4;
    _left->setPosition(textX - _left->width(), decorationY);
    // The right divider is mirrored and reaches left from its x. Adding its own width puts its
    // inner edge at the end of the text.
    _right->setPosition(textX + _text->width() + _right->width(), decorationY);
    mainScheduler().tween(*_left, SECONDS, {.x = _left->x() - SPREAD, .alpha = 1});
    // All three tweens last equally long, so the end of this one stands for the whole heading.
    mainScheduler().tween(
        *_right, SECONDS,
        {.x = _right->x() + SPREAD, .alpha = 1, .onComplete = {*this, [this] { animationFinishedSignal.dispatch(); }}});
}

// The popup.

LeaderBoardWinResultPopup::LeaderBoardWinResultPopup() : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT) {}

// _contentGroup tells whether onInitialize has run. Before that the win is only stored, and
// onInitialize fills the pieces from it at its end.
void LeaderBoardWinResultPopup::setData(proto::LeaderboardWinDataTO win, bool shouldClaim)
{
    _win = std::move(win);
    _shouldClaimReward = shouldClaim;
    if (_contentGroup)
        fillResult();
}

void LeaderBoardWinResultPopup::onInitialize()
{
    setBackground();
    _heading = addChild(make<AnimatedLeaderBoardRewardTitle>());
    // The heading centres its text by this width, so it can't be left to the layout's guess.
    _heading->setWidth(NEW_POP_UP_WIDTH - 120);
    setLayoutData(*_heading, AnchorLayoutData{.bottom = 50, .horizontalCenter = 0});

    constexpr double TEXTURE_SCALE = 2;
    _assets = make<ExtendedAssetManager>(TEXTURE_SCALE);
    // Only queued here; the loading starts in onAnimateInComplete.
    _assets->enqueueFile(DynamicAssets::getDynamicAssetPath(LIBRARY, ".zip"));

    _contentGroup = addChild(make<LayoutGroup>(AnchorLayout{}));
    _contentGroup->setName("contentGroup");
    setLayoutData(*_contentGroup, fillParent());
    _contentGroup->setVisible(false);

    const auto& lobby = LobbyAssets::manager();
    const auto title = _contentGroup->addChild(
        make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 36),
                    Localization::getText("leaderBoardRewardPopUpTitle")));
    setLayoutData(*title, AnchorLayoutData{.top = 26, .horizontalCenter = 0});
    _title2 = _contentGroup->addChild(
        make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_DESC(), 24, 0xF0D78E)));
    _title2->setName("title2");
    setLayoutData(*_title2, AnchorLayoutData{.top = 72, .horizontalCenter = 0});
    const auto topDivider = _contentGroup->addChild(lobby.getImage("title-divider"));
    setLayoutData(*topDivider, AnchorLayoutData{.top = 104, .horizontalCenter = 0});

    const auto topBg = _contentGroup->addChild(lobby.getScale9Image("boxOutline", 10, 10, 28, 28));
    setLayoutData(*topBg, AnchorLayoutData{.top = 122, .right = 150, .left = 150});
    topBg->setHeight(118);
    _rankBanner = _contentGroup->addChild(lobby.getImage("rank1-9"));
    _rankBanner->setScale(0.85);
    setLayoutData(*_rankBanner, AnchorLayoutData{.top = 128, .left = 170});
    _rankLabel = _contentGroup->addChild(make<Label>());
    _rankLabel->setName("rankLabel");
    setLayoutData(*_rankLabel, AnchorLayoutData{.top = 132, .left = 290});
    const auto honourImage = _contentGroup->addChild(lobby.getImage("honourPoints"));
    setLayoutData(*honourImage, AnchorLayoutData{.top = 190, .left = 290});
    _playerHonourLabel =
        _contentGroup->addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), 26)));
    _playerHonourLabel->setName("playerHonourLabel");
    setLayoutData(*_playerHonourLabel, AnchorLayoutData{.top = 194, .left = 338});
    const auto divider = _contentGroup->addChild(lobby.getImage("title-divider"));
    setLayoutData(*divider, AnchorLayoutData{.top = 246, .horizontalCenter = 0});

    // The negative gap lets neighbouring tiles overlap by 30.
    _rewardsContainer = _contentGroup->addChild(
        make<LayoutGroup>(HorizontalLayout{.gap = -30, .verticalAlign = VerticalAlign::Middle}));
    _rewardsContainer->setName("rewardsContainer");
    setLayoutData(*_rewardsContainer, AnchorLayoutData{.top = 262, .horizontalCenter = 0});

    // A child of the popup and not of the content group, so hiding the group doesn't hide it. It
    // has its own alpha and fade, and takes no touches until showResult's fade is over.
    _claimButton = addChild(createButtonWithStyle(UITheme::BUTTON_BLUE_STYLE));
    _claimButton->setName("claimButton");
    _claimButton->setLabel(Localization::getText("leaderBoardClaim"));
    _claimButton->setAlpha(0);
    _claimButton->setTouchable(false);
    _claimButton->onTriggered.add(*this, [this] { claim(); });
    setLayoutData(*_claimButton, AnchorLayoutData{.bottom = 30, .horizontalCenter = 0});

    fillResult();
}

// Writes the stored win into the pieces and may run again with another one. A month takes
// precedence over a week if both are set.
void LeaderBoardWinResultPopup::fillResult()
{
    const int honour = _win.playerHonourPoints;
    _playerHonourLabel->setText(std::to_string(honour));
    if (_win.month) {
        const int month = *_win.month;
        // The win's month counts from 1 and the name lookup from 0, so month 1 asks for name 0.
        // The rank lookups below take the month unshifted.
        _title2->setText(StringUtils::format(Localization::getText("leaderBoardRewardPopUpSubTitleMonth"),
                                             toUpperCase(TimeUtil::getLocalizedMonthName(month - 1))));
        const LeaderBoardRankData& ranks = GameContent::instance().leaderBoardRankData();
        _rankBanner->setVisible(true);
        _rankBanner->setTexture(LobbyAssets::manager().getTexture(ranks.getRankIconForHonour(honour, month)));
        // A legend is told apart by the player's position, in a slightly smaller font; any other
        // rank shows its name.
        const bool isLegend = ranks.isLegendRank(honour, month);
        _rankLabel->setTextRendererFactory(
            TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), isLegend ? 35 : 40));
        _rankLabel->setText(
            isLegend ? StringUtils::format(Localization::getText("leaderBoardRankLegend"), _win.playerPosition)
                     : StringUtils::format(Localization::getText("leaderBoardRank"),
                                           ranks.getRankForHonour(honour, month).rankName));
    } else {
        // A win with neither month nor week ends up here too and reads as week 0.
        _title2->setText(
            StringUtils::format(Localization::getText("leaderBoardRewardPopUpSubTitleWeek"), _win.week.value_or(0)));
        _rankBanner->setVisible(false);
        // The caption and the position differ in size within one label, which takes the html
        // renderer and a rule for each of the two classes.
        _rankLabel->setTextRendererFactory(
            TextRenderUtils::createHtmlRenderer(titleRule("title", 30, "left") + titleRule("position", 63, "left")));
        _rankLabel->setText(
            StringUtils::format(Localization::getText("leaderBoardRewardPopUpRankWeekly"),
                                StringUtils::generateClassSpanStrings({"title", "position"}, {_win.playerPosition})));
        // With the banner hidden, the label moves left from 290 to 180, into the space that the
        // banner leaves.
        setLayoutData(*_rankLabel, AnchorLayoutData{.top = 124, .left = 180});
    }

    // Tiles of an earlier call go first, or the prizes would add up.
    _rewardsContainer->removeChildren(true);
    for (const auto& reward : _win.leaderboardReward) {
        const auto tile = _rewardsContainer->addChild(make<LeaderBoardPopUpRewardContainer>(reward, 0.4, true));
        tile->setScale(0.8);
    }
}

// The loading begins only now, so onLoad can't bring in a chest before the popup has arrived. The
// heading is validated first because its animation reads its width.
void LeaderBoardWinResultPopup::onAnimateInComplete()
{
    _heading->validate();
    _heading->startAnimation();
    _assets->loadQueue(*this, &LeaderBoardWinResultPopup::onLoad);
}

// Gets the progress of the loading and acts only when it is exactly 1, the end; earlier values are
// passed over.
void LeaderBoardWinResultPopup::onLoad(double progress)
{
    if (progress != 1)
        return;
    // Without the library no movie is asked for and the pointer stays null, which the check below
    // handles together with a failed creation.
    _shutChest =
        _assets->getAnimationLibrary(LIBRARY) ? _assets->createAnimationMovieInstance(LIBRARY, "Chest3") : nullptr;
    _openChest =
        _assets->getAnimationLibrary(LIBRARY) ? _assets->createAnimationMovieInstance(LIBRARY, "Chest4") : nullptr;
    // Without its chest, the result still shows, and can be claimed.
    if (!_shutChest || !_openChest) {
        showResult();
        return;
    }
    for (const auto& chest : {_shutChest, _openChest}) {
        chest->setPosition(NEW_POP_UP_WIDTH / 2, NEW_POP_UP_HEIGHT / 2);
        chest->setVisible(false);
        chest->stop();
        // Inserting at the content group's index pushes the group up by one each time, so both
        // chests end up beneath the result and the open one above the shut one.
        addChildAt(chest, getChildIndex(*_contentGroup));
        // Whatever is put on the clock here is taken off again in onDispose.
        AnimationClockController::add(*chest);
    }
    _shutChest->setVisible(true);
    // Listening starts before playing, so the last frame can't be missed. Other labels are
    // ignored.
    _shutChest->labelPassed.add(*this, [this](std::string_view label) {
        if (label == Movie::LAST_FRAME)
            openChest();
    });
    _shutChest->playOnce();
}

void LeaderBoardWinResultPopup::openChest()
{
    _heading->setVisible(false);
    _shutChest->setVisible(false);
    _shutChest->stop();
    // The shut chest is already hidden and the open one is not yet shown; showResult, called back
    // by the flash, brings it in.
    DisplayUtil::screenFlash(*this, 0.1, 0.15, {*this, [this] { showResult(); }});
}

// Reached from the flash or, without chests, straight from onLoad. That is why the open chest is
// checked and the heading is hidden here as well.
void LeaderBoardWinResultPopup::showResult()
{
    if (_openChest) {
        _openChest->setVisible(true);
        _openChest->playOnce();
    }
    _heading->setVisible(false);
    _contentGroup->setVisible(true);
    _contentGroup->setAlpha(0);
    // The result fades over 0.5 seconds after 0.3, the button over 0.3 after 0.5: both are done at
    // 0.8.
    AnimationClockController::animate(*_contentGroup, 0.5, {.alpha = 1, .delay = 0.3});
    AnimationClockController::animate(*_claimButton, 0.3,
                                      {.alpha = 1, .delay = 0.5, .onComplete = {*this, [this] {
                                                                                    // Set together with the touch at the end of the
                                                                                    // fade, so that the button can't be used while it is
                                                                                    // still coming in.
                                                                                    _isClaimable = true;
                                                                                    _claimButton->setTouchable(true);
                                                                                }}});
}

void LeaderBoardWinResultPopup::claim()
{
    // The flag stops a trigger that comes too early or a second time, and nothing is claimed once
    // the popup is closing.
    if (!_isClaimable || isClosing())
        return;
    // Cleared before anything is dispatched, so a listener that leads back here finds the claim
    // already taken.
    _isClaimable = false;
    _claimButton->setTouchable(false);
    // The claim event goes out only if setData asked for it; answered, the tracking and the
    // closing follow in either case.
    if (_shouldClaimReward)
        dispatchEvent(LeaderBoardWinClaimEvent(CLAIM_REWARD, _win));
    answered.dispatch();
    if (_win.month)
        EventTracker::logEvent(Constants::EVENT_LEADERBOARD_MONTH_WIN_CLAIM);
    if (_win.week)
        EventTracker::logEvent(Constants::EVENT_LEADERBOARD_WEEK_WIN_CLAIM);
    close();
}

// May run at any stage: the chests are null if loading never finished, the assets if the popup was
// never initialized. The chests leave the clock before the purge, so that it no longer advances
// movies whose assets are gone.
void LeaderBoardWinResultPopup::onDispose()
{
    for (const auto& chest : {_shutChest, _openChest}) {
        if (chest)
            AnimationClockController::remove(*chest);
    }
    if (_assets)
        _assets->purge();
    PopupBase::onDispose();
}

} // namespace tarrowind
