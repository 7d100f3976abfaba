/*
 * Runs the display engine frame by frame and checks which frames are shown, recorded or skipped,
 * and what they look like. Several tests let the picture settle, make one change, run some frames
 * and compare a counter of shown frames, records or text rasterisations with its earlier value.
 * Others follow the order of events within a frame, the opening of the window, touches on the
 * native layer and requests for video planes. In the shared fixture, stage positions are in the
 * stage's own units, while pointers and sampled pixels are in those of the window.
 */
#include "engine/animation/Scheduler.h"
#include "engine/display/Image.h"
#include "engine/display/StillFrames.h"
#include "engine/display/VideoPlane.h"
#include "engine/render/RenderFixture.h"
#include "engine/text/TextBlock.h"
#include "platform/Input.h"
#include "platform/Loop.h"
#include "platform/Window.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

namespace tarrowind {
namespace {

using testing::ElementsAre;

/// A stage of a fractional width in a window of twice its size.
class DisplayFrames : public RenderFixture {
protected:
    // 267 / 133.5 and 200 / 100 are both 2, so a stage position doubles to give its pixel, and the
    // stage's right edge falls on half a unit.
    DisplayFrames() : RenderFixture({133.5, 100}, 267, 200) {}

    Loop& loop = platform.loop();
    Scope scope;

    /// A change of a cover that may or may not hide all that lies beneath it, and the frames that a change of what
    /// lies beneath then shows.
    struct CoverCase {
        const char* what;
        std::function<void()> vary;
        long framesShown;
    };

    /// Each case starts from the cover as `restore` leaves it.
    void expectFramesAsWhatIsBeneathChanges(Quad& beneath, const std::function<void()>& restore,
                                            const std::vector<CoverCase>& cases)
    {
        for (const CoverCase& each : cases) {
            SCOPED_TRACE(each.what);
            restore();
            each.vary();
            // Lets the cover's own change be shown before the count starts, so that the difference
            // holds only the frames caused by the quad beneath.
            loop.runFrames(3);
            const long before = display.framesShown();
            // The colour flips from whatever the last case left, so it is a real change in every
            // case.
            beneath.setColor(beneath.color() == RED ? GREEN : RED);
            loop.runFrames(3);
            EXPECT_EQ(display.framesShown() - before, each.framesShown);
        }
    }
};

TEST_F(DisplayFrames, RunInOrderAndGoOnAfterAnErrorWithoutOpeningAWindow)
{
    std::vector<std::string> log;
    stage.layoutPass.add(scope, [&] { log.push_back("layout"); });
    stage.enterFrame().add(scope, [&] { log.push_back("frame"); });
    // The throw reaches uncaughtError, which logs its text between "touch" and "frame"; the frame
    // then goes on to its listeners and to the layout.
    mainScheduler().delayCall(scope, 0, [] { throw std::runtime_error("animation"); });
    loop.uncaughtError.add(scope, [&](const std::exception_ptr& error) { log.push_back(errorText(error)); });
    stage.addEventListener(TouchEvent::TOUCH, scope, [&](const TouchEvent& event) {
        // 100, 40 in the window's pixels is 50, 20 on the stage.
        EXPECT_EQ(event.touches.at(0).position, (Point{50, 20}));
        log.push_back("touch");
    });

    platform.input().sendPointer({0, PointerInput::Phase::Began, 100, 40});
    loop.runFrames(1);

    EXPECT_THAT(log, ElementsAre("touch", "animation", "frame", "layout"));
    EXPECT_FALSE(platform.hasWindow());
    // The listeners write to log, a local that is gone before the fixture's display is, so they
    // are taken off first.
    scope.reset();
}

TEST_F(DisplayFrames, StopAndStartAgain)
{
    int frames = 0;
    stage.enterFrame().add(scope, [&] { ++frames; });
    addQuad(stage, {10, 10, 123.5, 10}, RED);
    display.setDrawsFrames(true);

    display.stop(true);
    loop.runFrames(3);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(display.drawCalls(), 0);

    display.start();
    loop.runFrames(2);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(display.drawCalls(), 1);
    // The quad runs from 10 to 133.5 across and from 10 to 20 down, so it fills columns 20 to 266
    // and rows 20 to 39.
    EXPECT_TRUE(shows({{19, 20, BLACK}, {20, 20, RED}, {266, 39, RED}, {266, 40, BLACK}}));
}

TEST_F(DisplayFrames, AStillPictureIsShownOnceAndEveryChangeAtItsFrame)
{
    const auto quad = addQuad(stage, {10, 10, 20, 20}, RED);
    const auto text = stage.addChild(make<TextBlock>("Idle", TextFormat{.size = 20, .color = WHITE}));
    display.setDrawsFrames(true);
    // The first picture is shown within these frames, so that the counts below begin from a still
    // stage.
    loop.runFrames(3);
    const auto shownIn = [&](int frames, auto change) {
        const long before = display.framesShown();
        change();
        loop.runFrames(frames);
        return display.framesShown() - before;
    };

    EXPECT_EQ(shownIn(10, [] {}), 0);
    EXPECT_EQ(shownIn(10, [&] { quad->setColor(GREEN); }), 1);
    EXPECT_EQ(shownIn(10, [&] { quad->setX(10.5); }), 1);
    EXPECT_EQ(shownIn(10, [&] { text->setText("Busy", TextFormat{.size = 20, .color = WHITE}); }), 1);
    EXPECT_EQ(shownIn(10, [&] { quad->setAlpha(0.5); }), 1);
    // Nothing on the stage changes here, but the window asks for its picture again, which costs
    // one frame.
    EXPECT_EQ(shownIn(10, [&] { platform.window().redrawNeeded.dispatch(); }), 1);
    EXPECT_EQ(shownIn(10,
                      [&] {
                          display.stop(true);
                          display.start();
                      }),
              1);
    EXPECT_EQ(shownIn(10, [&] { quad->removeFromParent(); }), 1);
    EXPECT_EQ(shownIn(10, [] {}), 0);
}

TEST_F(DisplayFrames, AStillPictureIsRecordedOnlyNowAndThenUntilItChangesOrThePlayerActs)
{
    /// Counts the records of the frames that it is in.
    class CountedQuad : public Quad {
    public:
        CountedQuad() : Quad(20, 20, RED) {}
        int records = 0;

    protected:
        void render(Painter& painter) override
        {
            ++records;
            Quad::render(painter);
        }
    };
    const auto quad = stage.addChild(make<CountedQuad>());
    display.setDrawsFrames(true);
    // One frame past the settling, from where a still picture is recorded once in STRIDE frames
    // instead of at each.
    loop.runFrames(StillFrames::SETTLING_FRAMES + 1);
    const auto framesUntilShown = [&] {
        const long before = display.framesShown();
        int frames = 0;
        // The bound ends the loop if a change is never shown, so that the test fails on the count
        // rather than hanging.
        while (display.framesShown() == before && frames < 10 * StillFrames::STRIDE) {
            loop.runFrames(1);
            ++frames;
        }
        return frames;
    };

    const int recordsBefore = quad->records;
    // Ten strides of stillness give ten records, one for each stride.
    loop.runFrames(10 * StillFrames::STRIDE);
    EXPECT_EQ(quad->records - recordsBefore, 10);

    // Whatever the turn of the stride, a change comes within it; after a touch, or a key, at the next frame.
    for (int late = 0; late < StillFrames::STRIDE; ++late) {
        SCOPED_TRACE(late);
        // Adding late, from 0 to STRIDE - 1, makes the change fall at each turn of the stride
        // once.
        loop.runFrames(StillFrames::SETTLING_FRAMES + late);
        quad->setColor(quad->color() == RED ? GREEN : RED);
        EXPECT_LE(framesUntilShown(), StillFrames::STRIDE);
    }
    const std::vector<std::pair<const char*, std::function<void()>>> inputs{
        {"hover",
         [&] {
             platform.input().sendPointer({0, PointerInput::Phase::Hover, 150, 150});
         }},
        {"wheel",
         [&] {
             platform.input().sendWheel({150, 150, 1});
         }},
        {"key", [&] { platform.input().sendKey(Key::Tab); }},
        {"text", [&] { platform.input().sendText("a"); }},
    };
    for (const auto& [what, send] : inputs) {
        SCOPED_TRACE(what);
        // Settles again, as the change before ended the stillness; without this the next frame
        // would show the change even if the input had no effect.
        loop.runFrames(StillFrames::SETTLING_FRAMES + 1);
        send();
        quad->setColor(quad->color() == RED ? GREEN : RED);
        EXPECT_EQ(framesUntilShown(), 1);
    }

    // Motion is drawn at every frame, and so is a change after a pause shorter than the settling.
    loop.runFrames(StillFrames::SETTLING_FRAMES + 1);
    platform.input().sendPointer({0, PointerInput::Phase::Hover, 150, 150});
    for (int frame = 0; frame < 10; ++frame) {
        quad->setX(quad->x() + 1);
        EXPECT_EQ(framesUntilShown(), 1);
    }
    // One frame short of settling, so the display is still recording at every frame when the quad
    // moves.
    loop.runFrames(StillFrames::SETTLING_FRAMES - 1);
    quad->setX(quad->x() + 1);
    EXPECT_EQ(framesUntilShown(), 1);
    // Eleven moves of 1 put the quad at 11 to 31, which is pixels 22 to 62: 20 and 64 lie just
    // outside it, 24 and 60 just inside.
    EXPECT_TRUE(shows({{20, 5, BLACK}, {24, 5, quad->color()}, {60, 5, quad->color()}, {64, 5, BLACK}}));
}

TEST_F(DisplayFrames, WhatAnOpaqueFillHidesWholeMakesNoFrameWhenItChanges)
{
    // As a screen behind an opaque popup overlay goes on pulsing.
    const auto beneath = addQuad(stage, {10, 10, 20, 20}, RED);
    const auto cover = addQuad(stage, {0, 0, 133.5, 100}, BLUE);
    display.setDrawsFrames(true);
    // Each change but the first spoils the cover: an alpha below 1, rounded corners, a slight turn
    // that no longer fits the stage, or a shift to 15, which bares the quad beneath from 10 to 15.
    const std::vector<CoverCase> cases{
        {"opaque and whole", [] {}, 0},
        {"translucent", [&] { cover->setAlpha(0.99); }, 1},
        {"masked",
         [&] {
             cover->setMask({.area = {0, 0, 133.5, 100}, .cornerRadius = 4});
         },
         1},
        {"turned", [&] { cover->setRotation(0.001); }, 1},
        {"with what is beneath poking out", [&] { cover->setX(15); }, 1},
    };
    expectFramesAsWhatIsBeneathChanges(
        *beneath,
        [&] {
            // Undoes all that the cases change, or one case's setting would carry over into the
            // next. A case that varies another property needs its own line here.
            cover->setAlpha(1);
            cover->removeMask();
            cover->setRotation(0);
            cover->setX(0);
        },
        cases);
    // The restoring runs before each case but not after the last, which leaves the cover at 15.
    cover->setX(0);
    EXPECT_TRUE(shows({{30, 30, BLUE}, {200, 150, BLUE}}));
}

TEST_F(DisplayFrames, WhatAnOpaquePictureHidesWholeMakesNoFrameWhenItChanges)
{
    // As the map behind a menu screen's opaque background goes on raining.
    const Bitmap opaque = paint(8, 8, [](int, int) { return BLUE; });
    Bitmap seeThrough = opaque;
    // The bitmap's last value drops to 254, so that a single texel, barely see-through, is enough
    // to spoil the cover.
    seeThrough.pixels.back() = 254;
    const auto opaqueTexture = Texture::fromBitmap(opaque);
    const auto seeThroughTexture = Texture::fromBitmap(seeThrough);
    const auto beneath = addQuad(stage, {10, 10, 20, 20}, RED);
    const auto cover = stage.addChild(make<Image>(opaqueTexture));
    // The picture of 8 by 8 is stretched over the whole stage, so its opacity has to hold at any
    // size.
    cover->setSize(133.5, 100);
    display.setDrawsFrames(true);
    // A tint darkens the picture but leaves it opaque, so it goes on hiding what is beneath.
    // Blending by addition lets that through however opaque the picture is.
    const std::vector<CoverCase> cases{
        {"opaque and whole", [] {}, 0},
        {"tinted", [&] { cover->setColor(0xC0C0C0); }, 0},
        {"with a texel that shows through", [&] { cover->setTexture(seeThroughTexture); }, 1},
        {"translucent", [&] { cover->setAlpha(0.99); }, 1},
        {"added", [&] { cover->setBlendMode(BlendMode::Add); }, 1},
        {"turned", [&] { cover->setRotation(0.001); }, 1},
        {"with what is beneath poking out", [&] { cover->setX(15); }, 1},
    };
    expectFramesAsWhatIsBeneathChanges(
        *beneath,
        [&] {
            cover->setTexture(opaqueTexture);
            cover->setColor(WHITE);
            cover->setAlpha(1);
            cover->setBlendMode(BlendMode::Normal);
            cover->setRotation(0);
            cover->setX(0);
        },
        cases);
    cover->setX(0);
    EXPECT_TRUE(shows({{30, 30, BLUE}, {200, 150, BLUE}}));
}

TEST_F(DisplayFrames, RasteriseTextOnlyWhenItChangesOrComesToRestAtANewSize)
{
    const TextFormat format{.size = 20, .color = WHITE};
    const auto text = stage.addChild(make<TextBlock>("Idle", format));
    display.setDrawsFrames(true);
    const auto rasterizationsIn = [&](int frames, auto change) {
        const std::size_t before = TextLayout::rasterizationCount();
        for (int frame = 0; frame < frames; ++frame) {
            // The change is made anew before every frame, so a count of 1 in five frames means
            // that the other four cost nothing.
            change();
            loop.runFrames(1);
        }
        return TextLayout::rasterizationCount() - before;
    };

    // No frame has run yet, so the one rasterisation is the text's first, and setting the same
    // text again adds none.
    EXPECT_EQ(rasterizationsIn(5, [&] { text->setText("Idle", format); }), 1u);
    EXPECT_EQ(rasterizationsIn(5, [&] { text->setX(text->x() + 0.3); }), 0u);
    // The scale grows by 0.1 a frame, from 1 to 1.5, without a new raster; the idle frames that
    // follow then make one, at the final size.
    EXPECT_EQ(rasterizationsIn(5, [&] { text->setScale(text->scaleX() + 0.1); }), 0u);
    EXPECT_EQ(rasterizationsIn(5, [] {}), 1u);
    EXPECT_EQ(rasterizationsIn(5, [&] { text->setText("Busy", format); }), 1u);
}

TEST(DisplayWhileTheWindowOpens, LaysOutNothingUntilTheWindowIsOpen)
{
    Platform platform(Settings{.timeMode = TimeMode::Real, .device = {.screenWidth = 200, .screenHeight = 100}});
    std::atomic<bool> mayOpen = false;
    // The callback blocks until mayOpen is set further down by the test itself, so the opening has
    // to go on apart from the test's thread. The flag is atomic because both sides use it.
    platform.openWindow([&mayOpen](Window&) {
        while (!mayOpen)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    DisplayEngine display(platform, {200, 100});
    // Lets the window open whatever happens below, before the display waits for it as it goes.
    struct Opening {
        std::atomic<bool>& mayOpen;
        // Has to be declared after the display: locals are destroyed in reverse order, so the flag
        // is set before the display and the platform go, even if an exception ends the test early.
        ~Opening() { mayOpen = true; }
    } opening{mayOpen};
    Scope scope;
    int passes = 0;
    display.stage().layoutPass.add(scope, [&] { ++passes; });

    platform.loop().runFrames(3);
    EXPECT_EQ(passes, 0);

    mayOpen = true;
    // Asked for before the frame is run, so that the frame finds the window open and not still in
    // the callback's sleep.
    platform.window();
    platform.loop().runFrames(1);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(display.framesShown(), 1);
    scope.reset();
}

} // namespace

TEST_F(DisplayFrames, TheNativeLayerDrawsOverTheStageAndKeepsTheTouchesThatBeginOnIt)
{
    std::vector<std::string> log;
    addQuad(stage, {0, 0, 133.5, 100}, RED);
    // The native layer is laid out in the window's pixels, not in stage units: 200 + 67 = 267 is
    // the window's right edge.
    const auto native = addQuad(display.nativeLayer(), {200, 0, 67, 50}, BLUE);
    native->addEventListener(TouchEvent::TOUCH, scope, [&](const TouchEvent& event) {
        log.push_back("native " + std::to_string(int(event.touches.at(0).position.x)));
    });
    stage.addEventListener(TouchEvent::TOUCH, scope, [&](const TouchEvent&) { log.push_back("stage"); });

    EXPECT_TRUE(shows({{100, 20, RED}, {220, 20, BLUE}, {220, 60, RED}}));
    stage.setVisible(false);
    EXPECT_TRUE(shows({{100, 20, BLACK}, {220, 20, BLUE}}));

    stage.setVisible(true);
    platform.input().sendPointer({0, PointerInput::Phase::Began, 220, 20});
    platform.input().sendPointer({0, PointerInput::Phase::Moved, 100, 80});
    platform.input().sendPointer({0, PointerInput::Phase::Ended, 100, 80});
    platform.input().sendPointer({1, PointerInput::Phase::Began, 100, 20});
    loop.runFrames(1);
    // The first pointer begins on the native quad, so its move to 100, 80 and its end there still
    // go to that quad, though the stage lies under them. The second pointer begins outside it and
    // goes to the stage.
    EXPECT_THAT(log, ElementsAre("native 220", "native 100", "native 100", "stage"));
    scope.reset();
}

TEST_F(DisplayFrames, VideoPlanesAreOfferedInALaterTurn)
{
    std::vector<std::size_t> answers;
    display.requestVideoPlanes(
        {scope, [&](const std::vector<VideoPlane*>& planes) { answers.push_back(planes.size()); }});
    // Comes after the first request but before its answer, which still counts one plane: an answer
    // follows the state at the time of asking.
    display.setHasVideoPlane(false);
    display.requestVideoPlanes(
        {scope, [&](const std::vector<VideoPlane*>& planes) { answers.push_back(planes.size()); }});
    // Nothing is answered within the call itself, so a caller may finish its own set-up before the
    // planes arrive.
    EXPECT_TRUE(answers.empty());
    loop.settle();
    EXPECT_THAT(answers, ElementsAre(1u, 0u));
    scope.reset();
}

} // namespace tarrowind
