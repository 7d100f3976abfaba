/*
 * Builds the loading screen transparent, then fades it in once the scene is on the stage. From
 * then on the tips run by themselves: showNextTip() and hideTip() start each other through their
 * tweens' callbacks, and nothing here ends the chain. The bar moves only through setProgress(),
 * which needs the children that onInitialize() makes.
 */
#include "game/features/battle/scenes/BattleLoaderScene.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Quad.h"
#include "engine/ui/controls/ProgressBar.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/controls/AnimationMovieLoader.h"
#include "game/ui/controls/RandomTextSwappingComponent.h"
#include "game/utils/MathUtil.h"

namespace tarrowind {

void BattleLoaderScene::onInitialize()
{
    constexpr std::uint32_t NIGHT = 0x0D0F18;

    setLayout(AnchorLayout{});
    setBackgroundSkin(make<Quad>(1, 1, NIGHT));
    addMovie();
    addProgressBar();
    addTips();
    // Comes after the three adds, since onAddedToStage() fades these same children in from 0.
    setChildrenAlpha(0);
}

void BattleLoaderScene::addMovie()
{
    _movie = addChild(make<AnimationMovieLoader>("battleLoading", AnimationMovieLoader::Symbols{"Tarrowind"}));
    // Without a size it is the movie's origin that is centred.
    _movie->setSize(0, 0);
    setLayoutData(*_movie, centerInParent());
}

void BattleLoaderScene::addProgressBar()
{
    constexpr double THICKNESS = 4;
    constexpr std::uint32_t TRACK_COLOUR = 0x2A3046;
    constexpr std::uint32_t FILL_COLOUR = 0xC9A15A;

    _progressBar = addChild(make<ProgressBar>());
    _progressBar->setBackgroundSkin(make<Quad>(1, THICKNESS, TRACK_COLOUR));
    _progressBar->setFillSkin(make<Quad>(1, THICKNESS, FILL_COLOUR));
    _progressBar->setHeight(THICKNESS);
    // The bar is 4 thick and 36 from the bottom, so its top edge is at 40, which leaves a gap of
    // 18 below the tips at 58.
    setLayoutData(*_progressBar, AnchorLayoutData{.percentWidth = 60, .bottom = 36, .horizontalCenter = 0});
}

void BattleLoaderScene::addTips()
{
    constexpr double TEXT_SIZE = 23;
    constexpr std::uint32_t TEXT_COLOUR = 0xE9DFC8;
    constexpr double SIDE_MARGIN = 40;

    _tips = addChild(make<RandomTextSwappingComponent>());
    _tips->setTextRendererFactory(
        TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_DESC(), TEXT_SIZE, TEXT_COLOUR));
    _tips->setWordWrap(true);
    _tips->setLastShownHistoryCount(3);
    // One localized text carries the tips, with "|" between them.
    _tips->setText(Localization::getText("battleLoadingScreenTips"), "|");
    setLayoutData(*_tips, AnchorLayoutData{.right = SIDE_MARGIN, .bottom = 58, .left = SIDE_MARGIN});
}

void BattleLoaderScene::onAddedToStage()
{
    mainScheduler().tween(*_movie, 0.3, {.alpha = 1, .delay = 0.3});
    mainScheduler().tween(*_progressBar, 0.3, {.alpha = 1, .delay = 0.3});
    showNextTip();
}

void BattleLoaderScene::setProgress(double progress)
{
    // A value out of range is pulled to the nearer end: 1.2 fills the bar and -0.1 empties it.
    _progressBar->setValue(MathUtil::fClamp(progress, 0, 1));
}

// The text changes while alpha is 0, so the swap is not seen. One tip takes 3.5 seconds: 1 to
// appear, 1.5 to be read and 1 to fade.
void BattleLoaderScene::showNextTip()
{
    _tips->setNewTip();
    mainScheduler().tween(*_tips, TIP_FADE_TIME, {.alpha = 1, .onComplete = {*this, [this] { hideTip(); }}});
}

void BattleLoaderScene::hideTip()
{
    mainScheduler().tween(*_tips, TIP_FADE_TIME,
                          {.alpha = 0, .delay = TIP_READING_TIME, .onComplete = {*this, [this] { showNextTip(); }}});
}

} // namespace tarrowind
