#include "engine/animation/Scheduler.h"
#include "engine/render/RenderFixture.h"
#include "engine/text/TextBlock.h"
#include "platform/Input.h"
#include "platform/Loop.h"

namespace tarrowind {
namespace {

using testing::ElementsAre;

/// A stage of a fractional width in a window of twice its size.
class DisplayFrames : public RenderFixture {
protected:
    DisplayFrames() : RenderFixture({133.5, 100}, 267, 200) {}

    Loop& loop = platform.loop();
    Scope scope;
};

TEST_F(DisplayFrames, RunInOrderAndGoOnAfterAnErrorWithoutOpeningAWindow)
{
    std::vector<std::string> log;
    stage.layoutPass.add(scope, [&] { log.push_back("layout"); });
    stage.enterFrame().add(scope, [&] { log.push_back("frame"); });
    mainScheduler().delayCall(scope, 0, [] { throw std::runtime_error("animation"); });
    loop.uncaughtError.add(scope, [&](const std::exception_ptr& error) { log.push_back(errorText(error)); });
    stage.addEventListener(TouchEvent::TOUCH, scope, [&](const TouchEvent& event) {
        EXPECT_EQ(event.touches.at(0).position, (Point{50, 20}));
        log.push_back("touch");
    });

    platform.input().sendPointer({0, PointerInput::Phase::Began, 100, 40});
    loop.runFrames(1);

    EXPECT_THAT(log, ElementsAre("touch", "animation", "frame", "layout"));
    EXPECT_FALSE(platform.hasWindow());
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
    EXPECT_TRUE(shows({{19, 20, BLACK}, {20, 20, RED}, {266, 39, RED}, {266, 40, BLACK}}));
}

TEST_F(DisplayFrames, RasteriseTextOnlyWhenItChangesOrComesToRestAtANewSize)
{
    const TextFormat format{.size = 20, .color = WHITE};
    const auto text = stage.addChild(make<TextBlock>("Idle", format));
    display.setDrawsFrames(true);
    const auto rasterizationsIn = [&](int frames, auto change) {
        const std::size_t before = TextLayout::rasterizationCount();
        for (int frame = 0; frame < frames; ++frame) {
            change();
            loop.runFrames(1);
        }
        return TextLayout::rasterizationCount() - before;
    };

    EXPECT_EQ(rasterizationsIn(5, [&] { text->setText("Idle", format); }), 1u);
    EXPECT_EQ(rasterizationsIn(5, [&] { text->setX(text->x() + 0.3); }), 0u);
    EXPECT_EQ(rasterizationsIn(5, [&] { text->setScale(text->scaleX() + 0.1); }), 0u);
    EXPECT_EQ(rasterizationsIn(5, [] {}), 1u);
    EXPECT_EQ(rasterizationsIn(5, [&] { text->setText("Busy", format); }), 1u);
}

} // namespace
} // namespace tarrowind
