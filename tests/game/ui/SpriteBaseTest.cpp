/*
 * Exercises the base class of the game's views on a stage: the order of its life-cycle hooks, the
 * fades that show and hide content, and some display helpers. Tests add a view, let frames or time
 * pass and then read its state. The fade tests share the flag
 * GameMonitor::isSwitchingGameMenuScene(), which they set by hand and which a real fade has to
 * clear.
 */
#include "engine/display/DisplayEngine.h"
#include "engine/display/Quad.h"
#include "engine/ui/controls/ProgressBar.h"
#include "game/core/GameMonitor.h"
#include "game/ui/DisplayUtil.h"
#include "game/ui/SpriteBase.h"
#include "game/ui/layout/MaskedFill.h"
#include "game/utils/DeviceHelper.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

namespace tarrowind {
namespace {

// Notes each hook as it runs, so one string shows both the order and the number of calls.
struct RecordingView : SpriteBase {
    using SpriteBase::SpriteBase;

    void onInitialize() override { hooks += "init "; }
    void onAddedToStage() override { hooks += "added "; }
    void setUpLayout() override { hooks += "layout "; }
    void onCreationComplete() override { hooks += "created "; }
    void onHideContent() override { hooks += "hidden "; }
    void onShowContent() override { hooks += "shown "; }

    std::string hooks;
};

struct SpriteBaseTest : testing::Test, GameFixture {
    SpriteBaseTest() { DeviceHelper::init(1136, 640); }

    DisplayEngine display{platform, {1136, 640}};
    Stage& stage = display.stage();
};

TEST_F(SpriteBaseTest, HooksRunInOrderAndOnlyOnTheFirstArrival)
{
    const auto view = stage.addChild(make<RecordingView>(true, NaN, 0));
    view->addChild(make<Quad>(10, 30));
    loop().runFrames(2);
    // Leaving the stage and coming back must add nothing to the hooks.
    view->removeFromParent();
    stage.addChild(view);
    loop().runFrames(2);

    EXPECT_EQ(view->hooks, "init added layout created ");
    // The width is that of the stage, the height that of the quad inside.
    EXPECT_EQ(view->actualSize(), (Size{1136, 30}));
}

TEST_F(SpriteBaseTest, TheLaterFadeWinsAndReleasesTheSwitchLock)
{
    // With 0 the second fade starts at once, with 150 while the first is still under way. The
    // overtaken fade does not get to its hook, so four calls leave just "shown hidden ".
    for (const double between : {0, 150}) {
        const auto view = stage.addChild(make<RecordingView>());
        loop().runFrames(1);
        view->hooks.clear();

        GameMonitor::isSwitchingGameMenuScene() = true;
        view->hideContent();
        loop().runFor(between);
        view->showContent();
        EXPECT_FALSE(view->touchable());
        loop().runFor(400);
        EXPECT_TRUE(view->visible() && view->alpha() == 1 && view->touchable());
        EXPECT_FALSE(GameMonitor::isSwitchingGameMenuScene());

        // At full alpha there would be nothing to fade in.
        view->setAlpha(0);
        view->showContent();
        loop().runFor(between);
        view->hideContent();
        loop().runFor(400);
        EXPECT_TRUE(!view->visible() && view->alpha() == 0 && !view->touchable());
        EXPECT_EQ(view->hooks, "shown hidden ");
    }
}

TEST_F(SpriteBaseTest, OnlyARealFadeReleasesTheLockEvenIfItsViewGoes)
{
    const auto view = stage.addChild(make<SpriteBase>());
    GameMonitor::isSwitchingGameMenuScene() = true;
    // The view is already shown, so nothing fades and the flag stays set.
    view->showContent();
    loop().runFor(400);
    EXPECT_TRUE(GameMonitor::isSwitchingGameMenuScene());

    view->hideContent();
    // The view goes in the middle of its fade, and the flag must be cleared all the same.
    view->removeFromParent(true);
    loop().runFor(400);
    EXPECT_FALSE(GameMonitor::isSwitchingGameMenuScene());
}

TEST_F(SpriteBaseTest, AProgressBarUncoversAMaskedFill)
{
    const auto image = make<Quad>(200, 10);
    const auto fill = make<MaskedFill>();
    fill->setFillImage(image);
    fill->setMask({{0, 0, 10, 10}});
    const auto bar = stage.addChild(make<ProgressBar>());
    bar->setSize(200, 10);
    bar->setFillSkin(fill);
    // 0.31 of 200 gives a mask 62 wide. The image keeps its full width: it is uncovered, not
    // scaled.
    bar->setValue(0.31);
    loop().runFrames(2);

    EXPECT_EQ(fill->mask()->area, (Rect{0, 0, 62, 10}));
    EXPECT_EQ(image->boundsIn(bar.get()), (Rect{0, 0, 200, 10}));
}

TEST_F(SpriteBaseTest, AnInstantFlashStillCallsBackAndGoes)
{
    const auto view = stage.addChild(make<SpriteBase>());
    int calls = 0;
    DisplayUtil::screenFlash(*view, 0, 0, {*view, [&] { ++calls; }});
    // Even with both times at 0 the flash is added at once and goes in a later frame.
    EXPECT_EQ(view->numChildren(), 1);
    loop().runFrames(5);

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(view->numChildren(), 0);
}

} // namespace
} // namespace tarrowind
