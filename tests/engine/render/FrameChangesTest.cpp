/*
 * Checks that a frame can be redrawn just where it differs from the last one. The first test
 * compares draw lists and expects the box around the quads that differ. The second changes a
 * crowded stage step by step and holds a renderer that draws the changes against a full
 * screenshot. The third drives a `Gpu` directly to see when it keeps a frame to draw over, and
 * what it does when the size changes or the changes stay large.
 */
#include "engine/display/Image.h"
#include "engine/render/DrawList.h"
#include "engine/render/Filter.h"
#include "engine/render/Gpu.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Renderer.h"
#include "platform/Window.h"

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace tarrowind {
namespace {

/// Plain quads, each a box of one colour and texture, in a list of their own.
struct PlainQuad {
    PixelBox box;
    std::uint8_t red = 255;
    TextureBinding texture;
    BlendMode blendMode = BlendMode::Normal;
};

// Turns the quads into a list in their order, each with its own box as its bounds and no clip, so
// two lists differ only where their quads do.
DrawList listOf(const std::vector<PlainQuad>& quads)
{
    DrawList list;
    for (const PlainQuad& quad : quads) {
        const auto corner = [&](float x, float y) {
            return Vertex{.x = x, .y = y, .u = 0, .v = 0, .color = {quad.red, 0, 0, 255}, .slot = 0};
        };
        const PixelBox& box = quad.box;
        list.add({corner(box.left, box.top), corner(box.right, box.top), corner(box.left, box.bottom),
                  corner(box.right, box.bottom)},
                 quad.texture, quad.blendMode, box, PixelBox::everything(), false);
    }
    return list;
}

TEST(FrameChanges, AreFoundAroundTheQuadsThatDifferAndNoFurther)
{
    // Both bindings have the same name, and only `contentId` tells that the pixels behind it are
    // new.
    const TextureBinding picture{.name = 7, .contentId = 1};
    const TextureBinding repainted{.name = 7, .contentId = 2};
    const PlainQuad ground{{0, 0, 100, 100}, 40, picture};
    const PlainQuad left{{10, 10, 20, 20}};
    const PlainQuad middle{{40, 40, 50, 50}};
    const PlainQuad right{{80, 80, 90, 90}};
    const std::vector<PlainQuad> before{ground, left, middle, right};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* change;
        std::vector<PlainQuad> after;
        // One pixel wider on each side than the quads concerned: a middle quad from 40 to 50 gives
        // 39 to 51. It is a single box, so a move from 40 to 60 covers both places, 39 to 71, and
        // two changes far apart give the box around both, 9 to 91.
        PixelBox changed;
    } cases[] = {
        {"none", before, {}},
        {"a colour", {ground, left, {middle.box, 128}, right}, {39, 39, 51, 51}},
        {"a move, both places", {ground, left, {{60, 40, 70, 50}}, right}, {39, 39, 71, 51}},
        {"two apart, and not what lies between", {ground, {left.box, 1}, middle, {right.box, 1}}, {9, 9, 91, 91}},
        // What follows is now batched alone, and so drawn by another program, which gives it the same pixels.
        {"the blending", {ground, left, {middle.box, 255, {}, BlendMode::Add}, right}, {39, 39, 51, 51}},
        {"new pixels of a texture under its name",
         {{ground.box, 40, repainted}, left, middle, right},
         {-1, -1, 101, 101}},
        {"one more between what begins and ends alike",
         {ground, left, {{60, 60, 70, 70}}, middle, right},
         {59, 59, 71, 71}},
        // It takes a slot of the batch, and moves the slots of those after it, which still sample what they did.
        {"one more of another texture, in the same batch",
         {ground, left, {{60, 60, 70, 70}, 255, {.name = 9, .contentId = 3}}, middle, right},
         {59, 59, 71, 71}},
        {"one gone at the end", {ground, left, middle}, {79, 79, 91, 91}},
        {"a corner that is not a number", {ground, left, {{nan, 40, 50, 50}}, right}, PixelBox::everything()},
    };
    // An inserted quad shifts the index of those behind it. A comparison by index alone would call
    // `middle` and `right` changed too; the expected 59 to 71 needs the lists matched from their
    // ends as well.
    const DrawList shown = listOf(before);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.change);
        const PixelBox changed = listOf(each.after).changesFrom(shown, PixelBox::of({0, 0, 100, 100}));
        // No change is judged by emptiness alone, and a corner that is not a number has no bounds
        // to compute, so it must count as a change everywhere. For the others, two boxes that
        // contain each other are equal: the change may be neither missed nor overestimated.
        if (each.changed.isEmpty())
            EXPECT_TRUE(changed.isEmpty());
        else if (each.changed == PixelBox::everything())
            EXPECT_TRUE(changed.contains(each.changed));
        else
            EXPECT_TRUE(changed.contains(each.changed) && each.changed.contains(changed));
    }
}

/// A stage whose parts draw in every way that a frame can, over each other: textures, blending, clips, masks and
/// filters. A frame drawn only where it changed must show what a whole one does, pixel for pixel.
class PartialFrames : public RenderFixture {
protected:
    // The stage is as large as the window, so a stage unit is a pixel and fractional positions
    // really fall between pixels.
    PartialFrames() : RenderFixture({200, 100}, 200, 100) {}

    // Layout is dispatched here because the renderer is called directly, not through the display
    // engine.
    Bitmap partialFrame()
    {
        stage.layoutPass.dispatch();
        partial.renderChanges(stage);
        return partial.readPixels();
    }

    // A second renderer on the window of the fixture, with a history of its own; the fixture's
    // `display` supplies the whole frames to compare with. The platform belongs to the base class
    // and so exists before this is built.
    Renderer partial{platform.window()};
};

TEST_F(PartialFrames, ShowWhatAWholeFrameShowsWhateverChanged)
{
    // Not quite opaque, so that a pixel drawn twice over shows it.
    addQuad(stage, {0, 0, 200, 100}, 0x304050)->setAlpha(0.9);
    const auto shaded = Texture::fromBitmap(paint(40, 40, [](int x, int y) { return (x * 6) << 16 | (y * 6) << 8; }));
    const auto image = stage.addChild(make<Image>(shaded));
    image->setPosition(20.5, 10.25);
    image->setAlpha(0.6);
    const auto clipped = stage.addChild(make<Container>());
    // The edge at 70.5 cuts through a pixel and through the quad below, which spans 60 to 90, so a
    // redraw has to treat the partly covered pixels as the whole frame does.
    clipped->setClipRect(Rect{70.5, 10, 40, 30.5});
    const auto cut = addQuad(*clipped, {60, 20, 30, 30}, RED);
    const auto rounded = stage.addChild(make<Container>());
    rounded->setMask({{120, 10, 60, 60}, 15});
    const auto underMask = addQuad(*rounded, {110, 20, 50, 50}, GREEN);
    const auto mixed = stage.addChild(make<Container>());
    mixed->setBlendMode(BlendMode::Multiply);
    const auto multiplied = addQuad(*mixed, {30, 50, 60, 30}, 0x80C0FF);
    const auto added = addQuad(stage, {80, 60, 40, 30}, 0x402010);
    added->setBlendMode(BlendMode::Add);
    const auto shadowed = stage.addChild(make<Container>());
    shadowed->setFilter(BlurFilter::createDropShadow(4));
    const auto blurred = addQuad(*shadowed, {150, 70, 20, 15}, BLUE);
    const auto cursor = addQuad(stage, {100, 40, 2, 14}, WHITE);
    cursor->setAlpha(0.8);
    // Filled by one change and used by later ones. The lambdas capture them by reference, as both
    // are still null when the list is built.
    std::shared_ptr<Quad> extra;
    std::shared_ptr<Image> another;

    // The order matters: each change starts from the stage that the ones before it left, and is
    // compared with the frame drawn just before.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"the cursor blinks off", [&] { cursor->setVisible(false); }},
        {"and on", [&] { cursor->setVisible(true); }},
        {"the cursor moves by a fraction", [&] { cursor->setX(100.3); }},
        {"the cursor moves across others", [&] { cursor->setPosition(35.7, 12.2); }},
        {"a picture fades over what is beneath", [&] { image->setAlpha(0.3); }},
        {"new pixels in its place", [&] { image->setTexture(Texture::fromBitmap(Bitmap::filled(40, 40, 0xA0A000))); }},
        {"a multiplied colour", [&] { multiplied->setColor(0xFF4020); }},
        {"what is cut moves under its clip", [&] { cut->setX(75.25); }},
        {"the clip itself",
         [&] {
             clipped->setClipRect(Rect{65, 15, 30.5, 20});
         }},
        {"what is masked", [&] { underMask->setColor(0x00FFFF); }},
        {"the mask moves",
         [&] {
             rounded->setMask({{125, 5, 50, 60}, 10});
         }},
        {"a filter's content", [&] { blurred->setColor(0xFF00FF); }},
        {"a filtered group moves", [&] { shadowed->setX(-10); }},
        {"one quad more in the middle",
         [&] {
             extra = make<Quad>(30, 10, 0xFFFF00);
             extra->setPosition(140, 45);
             stage.addChildAt(extra, 2);
         }},
        {"turned", [&] { extra->setRotation(std::numbers::pi / 7); }},
        {"gone again", [&] { extra->removeFromParent(); }},
        // It takes a slot in the batch of those after it, which then sample their textures from other slots.
        {"a picture of a texture of its own comes in under the others",
         [&] {
             another = make<Image>(Texture::fromBitmap(paint(12, 12, [](int x, int) { return x * 20 << 8; })));
             another->setPosition(4, 70);
             stage.addChildAt(another, 1);
         }},
        {"and goes", [&] { another->removeFromParent(); }},
        {"added light", [&] { added->setAlpha(0.5); }},
        {"a screenshot comes between two frames",
         [&] {
             // The cursor returns to where the last partial frame had it. The stage then equals
             // that frame, though another picture was drawn in between, and the next frame must
             // still come out right.
             cursor->setPosition(10, 80);
             partial.render(stage);
             cursor->setPosition(35.7, 12.2);
         }},
        {"the ground under everything", [&] { stage.getChildAt(0)->setAlpha(0.5); }},
        {"and the cursor over it", [&] { cursor->setX(150); }},
        {"the ground for long enough that the kept frame goes",
         [&] {
             // The two values alternate, beginning with 0.7 after the 0.5 set before, so the
             // ground differs from the previous frame every time and the whole picture changes on
             // each.
             for (int frame = 0; frame < Gpu::FRAME_KEPT_FRAMES; ++frame) {
                 stage.getChildAt(0)->setAlpha(frame % 2 ? 0.5 : 0.7);
                 partialFrame();
             }
         }},
        {"and the cursor after it", [&] { cursor->setX(120); }},
    };

    // Settled, so that small changes are drawn over the kept frame.
    for (int frame = 0; frame <= Gpu::SETTLED_FRAMES; ++frame)
        partialFrame();
    // Within this loop `make` is the change to carry out and hides the function template of that
    // name.
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        make();
        // The pixels must match exactly, without the tolerance that other rendering tests allow,
        // since a seam or a pixel blended twice could be off by very little.
        const Bitmap drawnAgain = partialFrame();
        const Bitmap whole = display.screenshot();
        EXPECT_EQ(drawnAgain.pixels, whole.pixels);
    }
}

TEST_F(PartialFrames, AreDrawnWholeWhenTheWindowChangedSize)
{
    // The window has to be open first, as opening it makes the GL context that the `Gpu` below
    // works in.
    platform.window();
    Gpu gpu;
    // The lists differ in the small quad alone, whose red goes from 255 to 200, so the change lies
    // near the top left and far from the pixel probed after resizing.
    const DrawList first = listOf({{{0, 0, 200, 100}, 100}, {{5, 5, 10, 10}}});
    const DrawList second = listOf({{{0, 0, 200, 100}, 100}, {{5, 5, 10, 10}, 200}});
    const PixelBox changed = second.changesFrom(first, PixelBox::everything());
    ASSERT_TRUE(PixelBox::of({0, 0, 20, 20}).contains(changed));

    // Kept once the window has settled into small changes.
    ASSERT_FALSE(gpu.drawFrame(first, 100, 50, changed, false));
    for (int frame = 0; frame < Gpu::SETTLED_FRAMES; ++frame)
        gpu.beginFrame();
    ASSERT_TRUE(gpu.drawFrame(first, 100, 50, changed, false));
    // The size grows from 100 by 50 to 120 by 60 while the change is still the small box. Drawing
    // that box alone would leave the pixel at 110, 55 without content; it must show the ground,
    // whose red is 100, or 0x64.
    ASSERT_TRUE(gpu.drawFrame(second, 120, 60, changed, true));
    const Bitmap afterResizing = gpu.readFrame(0, 0, 120, 60);
    EXPECT_EQ(afterResizing.pixel(110, 55) & WHITE, 0x640000U);
    // And the window was given it as it is, at its bottom left.
    EXPECT_EQ(gpu.readWindow(0, 40, 120, 60, 100).pixels, afterResizing.pixels);
    // A change across the window goes over the kept frame for a while, and then straight into the window.
    for (int change = 1; change < Gpu::FRAME_KEPT_FRAMES; ++change)
        ASSERT_TRUE(gpu.drawFrame(second, 120, 60, PixelBox::everything(), true));
    EXPECT_EQ(gpu.readFrame(0, 0, 120, 60).pixels, afterResizing.pixels);
    EXPECT_FALSE(gpu.drawFrame(second, 120, 60, PixelBox::everything(), true));
    EXPECT_EQ(gpu.readWindow(0, 40, 120, 60, 100).pixels, afterResizing.pixels);
}

} // namespace
} // namespace tarrowind
