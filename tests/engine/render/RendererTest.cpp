/*
 * Draws small scenes and checks a few pixels, most of them just inside or outside an expected
 * edge, to pin down blending, textures, slices, clips, masks, filters and transforms. Some tests
 * count draw calls instead, to see that quads share batches and that filter results are reused.
 * Two tests need no window and compare draw lists directly: what one contains must not depend on
 * its past or on the way its quads were written. The last test watches large textures go up to the
 * GPU in parts.
 */
#include "engine/display/Image.h"
#include "engine/display/Polyline.h"
#include "engine/display/SlicedImage.h"
#include "engine/render/DrawList.h"
#include "engine/render/Filter.h"
#include "engine/render/Gpu.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/TexturePage.h"
#include "platform/Loop.h"

#include <functional>
#include <numbers>

namespace tarrowind {
namespace {

using Rendering = RenderFixture;

TEST_F(Rendering, BlendModesMixWithWhatIsBehind)
{
    const struct {
        BlendMode mode;
        double alpha;
        // Worked out by channel for 0x804000 over 0x4080C0. Normal at half alpha gives (0x80 +
        // 0x40) / 2 = 0x60; adding gives 0x80 + 0x40 = 0xC0; multiplying gives 0x80 * 0x40 / 0xFF
        // = 0x20; screen is the sum less that product, 0xC0 - 0x20 = 0xA0. Erasing at half alpha
        // halves what is behind, and `None` replaces it with the faded source, 0x80 / 2 = 0x40.
        std::uint32_t result;
    } cases[] = {
        {BlendMode::Normal, 1, 0x804000},  {BlendMode::Normal, 0.5, 0x606060}, {BlendMode::Add, 1, 0xC0C0C0},
        {BlendMode::Add, 0.5, 0x80A0C0},   {BlendMode::Multiply, 1, 0x202000}, {BlendMode::Screen, 1, 0xA0A0C0},
        {BlendMode::Erase, 0.5, 0x204060}, {BlendMode::None, 0.5, 0x402000},
    };
    addQuad(stage, {0, 0, 50, 50}, 0x4080C0);
    // The mode and the alpha are set on the group and not on the quad, so the test also covers
    // that children take them over.
    const auto group = stage.addChild(make<Container>());
    addQuad(*group, {0, 0, 50, 50}, 0x804000);

    for (const auto& each : cases) {
        group->setBlendMode(each.mode);
        group->setAlpha(each.alpha);
        // The second pixel lies below both quads and must stay untouched in every mode.
        EXPECT_TRUE(shows({{10, 10, each.result}, {10, 60, BLACK}})) << "mode " << int(each.mode);
    }
}

TEST_F(Rendering, CornersMakeGradientsAndLinesHaveThickness)
{
    const auto fade = addQuad(stage, {0, 0, 100, 20}, RED);
    // Alpha falls from 1 on the left to 0 on the right. The centre of pixel 50 is at 50.5 of 100,
    // which leaves 0.495 * 255 = 126, or 0x7E.
    fade->setVertexAlpha(Quad::TopRight, 0);
    fade->setVertexAlpha(Quad::BottomRight, 0);
    const auto line = stage.addChild(make<Polyline>(20, GREEN));
    // The repeated point makes a segment of no length, which has no direction of its own and must
    // not spoil the corner.
    line->setPoints({{20, 40}, {100, 40}, {100, 40}, {100, 80}});

    EXPECT_TRUE(shows({{0, 10, RED}, {50, 10, 0x7E0000}, {99, 10, BLACK}}));
    // A thickness of 20 reaches 10 to either side, so the first stretch covers y from 30 to 50. At
    // the corner, the pixel at 105, 35 is about 7 from the joint and filled, while the one at 109,
    // 31 is almost 13 away and left out.
    EXPECT_TRUE(shows({{60, 31, GREEN}, {60, 28, BLACK}, {105, 35, GREEN}, {109, 31, BLACK}, {108, 70, GREEN}}));
    // One point alone makes no line, and what was drawn before has to go.
    line->setPoints({{20, 40}});
    EXPECT_TRUE(shows({{20, 40, BLACK}}));
}

TEST_F(Rendering, AtlasPartsAreScaledTintedAndGoneWithTheirAtlas)
{
    // At a scale of 2 the 80 by 40 pixels measure 40 by 20 units. The part taken is the right
    // half, white above y = 10 and blue below it.
    const auto atlas = Texture::fromBitmap(
        paint(80, 40, [](int x, int y) { return x < 40   ? RED
                                                : y < 20 ? WHITE
                                                         : BLUE; }), {.scale = 2});
    const auto image = stage.addChild(make<Image>(Texture::fromTexture(*atlas, {20, 0, 20, 20})));
    // The tint multiplies: white becomes the tint itself, and blue keeps only its blue channel.
    image->setColor(0x0080FF);
    EXPECT_TRUE(shows({{5, 5, 0x0080FF}, {5, 15, BLUE}, {21, 5, BLACK}}));

    // The part shares the atlas's pixels and vanishes with them, but still knows its size, so
    // layout that reads it goes on working.
    atlas->dispose();
    EXPECT_TRUE(shows({{5, 5, BLACK}}));
    EXPECT_EQ(image->texture()->width(), 20);
}

TEST_F(Rendering, MipMapsAverageWhatShrinkingWouldSkip)
{
    // Two white columns in every eight. At an eighth of the size, pixel 3 has its centre at column
    // 28, where the neighbours are black, so plain sampling misses the white; the average is 2 / 8
    // of 255, or 0x40.
    const auto stripes = paint(64, 64, [](int x, int) { return x % 8 < 2 ? WHITE : BLACK; });
    const auto image = stage.addChild(make<Image>(Texture::fromBitmap(stripes, {.mipMaps = true})));
    image->setScale(1.0 / 8);
    EXPECT_TRUE(shows({{3, 3, BLACK}}));
    image->setSmoothing(TextureSmoothing::Trilinear);
    EXPECT_TRUE(shows({{3, 3, 0x404040}}));
}

TEST_F(Rendering, SlicesStretchOnlyTheMiddle)
{
    const auto texture = Texture::fromBitmap(paint(30, 30, [](int x, int y) {
        // Counts on how many axes the pixel lies in an outer third: two in a corner, one along an
        // edge and none in the middle.
        const int sides = (x < 10 || x >= 20) + (y < 10 || y >= 20);
        return sides == 2 ? RED : sides == 1 ? GREEN : BLUE;
    }));
    const auto nine = stage.addChild(make<Scale9Image>(Scale9Textures{texture, {10, 10, 10, 10}}));
    nine->setSize(100, 60);
    // The corners keep their 10 pixels, so the stretched middle runs from 10 to 90 across and from
    // 10 to 50 down.
    EXPECT_TRUE(shows({{8, 8, RED}, {16, 5, GREEN}, {50, 30, BLUE}, {84, 55, GREEN}, {91, 51, RED}, {101, 5, BLACK}}));
    // Two ends of 10 don't fit into a width of 10 and get 5 each, so the pixel at x = 7 already
    // belongs to the right one.
    nine->setSize(10, 60);
    EXPECT_TRUE(shows({{2, 2, RED}, {7, 2, RED}, {11, 2, BLACK}})) << "ends that don't fit are squeezed";

    nine->removeFromParent();
    const auto three = stage.addChild(make<Scale3Image>(Scale3Textures{texture, 10, 10}));
    // Three slices scale with the height: 60 is twice the texture's 30, so the ends are 20 wide
    // and the right one starts at 130.
    three->setSize(150, 60);
    EXPECT_TRUE(shows({{18, 5, RED}, {30, 5, GREEN}, {75, 30, BLUE}, {132, 55, RED}}));
}

TEST_F(Rendering, ClipsAndMasksNestAndEndWithTheirObjects)
{
    // On the stage the clip covers 10 to 90 across and 10 to 60 down, with the far edges left out.
    // The rounded mask reaches beyond it on the right and below, so of its corners only the top
    // left one shows, as black at 12, 12.
    const auto clipped = stage.addChild(make<Container>());
    clipped->setPosition(10, 10);
    clipped->setClipRect(Rect{0, 0, 80, 50});
    const auto rounded = clipped->addChild(make<Container>());
    rounded->setMask({{0, 0, 120, 80}, 20});
    addQuad(*rounded, {-10, -10, 200, 100}, RED);
    // On the stage the circle has its centre at 20, 20 and a radius of 30. The pixel at 30, 30 is
    // inside it; the one at 47, 47 is about 39 away, so the red beneath shows.
    addQuad(*rounded, {-20, -20, 60, 60}, GREEN)->setMask(Mask::circle({0, 0, 60, 60}));
    // Added to the stage after the clipped container, and outside both its clip and its mask, so
    // it shows whether these have ended.
    addQuad(stage, {0, 90, 200, 10}, BLUE);

    EXPECT_TRUE(shows({{89, 59, RED}, {90, 59, BLACK}, {89, 60, BLACK}, {60, 9, BLACK}}));
    EXPECT_TRUE(shows({{12, 12, BLACK}, {30, 30, GREEN}, {47, 47, RED}, {1, 98, BLUE}, {198, 98, BLUE}}));
}

TEST_F(Rendering, WhatHidesAnObjectForAnyReasonCanBeUndoneSaveDisposal)
{
    const auto quad = addQuad(stage, {0, 0, 10, 10}, RED);
    // Pairs of a change that hides the quad and the one that brings it back. They run in order on
    // the same quad, so each undo must restore it fully for the next.
    const std::vector<std::pair<std::function<void()>, std::function<void()>>> reasons{
        {[&] { quad->setVisible(false); }, [&] { quad->setVisible(true); }},
        {[&] { quad->setAlpha(0); }, [&] { quad->setAlpha(1); }},
        {[&] { quad->setScaleX(0); }, [&] { quad->setScaleX(1); }},
        {[&] { quad->setScaleY(0); }, [&] { quad->setScaleY(1); }},
        {[&] {
             // A mask without width hides everything, unlike having no mask at all.
             quad->setMask({{0, 0, 0, 10}});
         },
         [&] { quad->removeMask(); }},
        // Two at once: the first to go leaves the other.
        {[&] {
             quad->setAlpha(0);
             quad->setVisible(false);
             quad->setAlpha(1);
         },
         [&] { quad->setVisible(true); }},
    };
    for (std::size_t i = 0; i < reasons.size(); ++i) {
        SCOPED_TRACE(i);
        reasons[i].first();
        EXPECT_TRUE(shows({{5, 5, BLACK}}));
        reasons[i].second();
        EXPECT_TRUE(shows({{5, 5, RED}}));
    }

    // Disposal comes last, since nothing brings the quad back afterwards.
    quad->dispose();
    EXPECT_TRUE(shows({{5, 5, BLACK}}));
}

TEST_F(Rendering, ChildrenAtRestFollowATurnedAndScaledParent)
{
    // Turned a quarter clockwise and doubled, so that the child's (10, 0) to (15, 5) lands on (90, 70) to (100, 80).
    const auto turned = stage.addChild(make<Container>());
    // The quad starts at 4 + 6 = 10 within `turned`, and doubling makes that 20 to 30. A quarter
    // turn lays x downwards from 50, giving 70 to 80, and y leftwards from 100, giving 90 to 100.
    turned->setPosition(100, 50);
    turned->setScale(2);
    turned->setRotation(std::numbers::pi / 2);
    const auto inner = turned->addChild(make<Container>());
    inner->setPosition(4, 0);
    addQuad(*inner, {6, 0, 5, 5}, RED);

    EXPECT_TRUE(shows({{91, 71, RED}, {99, 79, RED}, {101, 75, BLACK}, {95, 69, BLACK}, {95, 81, BLACK}}));
}

TEST_F(Rendering, ARectangularMaskTurnsWithItsObject)
{
    const auto quad = addQuad(stage, {50, 50, 100, 100}, RED);
    // With its pivot in the middle, the quad's centre comes to rest at its position, 50, 50, and
    // it turns about that point.
    quad->alignPivot();
    quad->setRotation(std::numbers::pi / 4);
    // The mask is given in the quad's own coordinates and is 20 to each side of the centre. Turned
    // by 45 degrees it becomes a diamond reaching 28.3 along the axes. So 74, 50 is inside, though
    // an upright square would end at 70, and 68, 68 is outside, though that square would hold it.
    quad->setMask({{30, 30, 40, 40}});
    EXPECT_TRUE(shows({{74, 50, RED}, {68, 68, BLACK}}));

    // Shrunk to a line without width, which passes through the pixel at 36, 36 once turned; even
    // there nothing may show.
    quad->setMask({{30, 30, 0, 40}});
    EXPECT_TRUE(shows({{50, 50, BLACK}, {36, 36, BLACK}}));
}

TEST_F(Rendering, ColorFiltersChangeWholeSubtreesAndNest)
{
    addQuad(stage, {0, 0, 200, 100}, BLUE);
    const auto group = stage.addChild(make<Container>());
    const auto red = addQuad(*group, {10, 10, 20, 20}, RED);
    addQuad(*group, {50, 50, 20, 20}, GREEN);
    const auto grey = make<ColorMatrixFilter>();
    // Without saturation a colour becomes its luminance: red 0.299 * 255 = 76, or 0x4C, and green
    // 0.587 * 255 = 150, or 0x96. The pixel at 15, 55 lies between the group's quads and must keep
    // the blue behind it.
    grey->adjustSaturation(-1);
    group->setFilter(grey);
    EXPECT_TRUE(shows({{15, 15, 0x4C4C4C}, {55, 55, 0x969696}, {15, 55, BLUE}}));

    // Adjustments add up on a filter already in use: twice 0.1 of 255 is 51, and 0x4C + 51 = 0x7F.
    // The empty part of the group must not be brightened.
    grey->adjustBrightness(0.1);
    grey->adjustBrightness(0.1);
    EXPECT_TRUE(shows({{15, 15, 0x7F7F7F}, {15, 55, BLUE}}));

    // A new filter changes nothing yet, so nesting it leaves the picture as it was. Once it
    // darkens the red to black, the outer filter still adds its 51, or 0x33, which shows that the
    // inner one runs first.
    const auto dark = make<ColorMatrixFilter>();
    red->setFilter(dark);
    EXPECT_TRUE(shows({{15, 15, 0x7F7F7F}}));
    dark->adjustBrightness(-1);
    EXPECT_TRUE(shows({{15, 15, 0x333333}}));

    // Disposing the outer filter gives the green back its colour, while the inner filter keeps the
    // other quad black.
    grey->dispose();
    EXPECT_TRUE(shows({{15, 15, BLACK}, {55, 55, GREEN}}));
}

TEST_F(Rendering, ShadowsFallBehindAndGlowsSpreadWithTheirBlur)
{
    addQuad(stage, {0, 0, 100, 100}, WHITE);
    // The shadow falls 28 along the diagonal, about 20 right and 20 down, and so covers 40 to 80.
    // At 68, 68 it darkens the white by half; at 58, 58 the quad itself lies over it.
    addQuad(stage, {20, 20, 40, 40}, RED)->setFilter(BlurFilter::createDropShadow(28));
    const auto glow = BlurFilter::createGlow(GREEN);
    addQuad(stage, {130, 30, 40, 40}, BLUE)->setFilter(glow);

    EXPECT_TRUE(shows({{58, 58, RED}, {68, 68, 0x808080}, {15, 15, WHITE}, {92, 68, WHITE}}));
    // The probes outside the glowing quad come in pairs equally far from different edges, so the
    // glow has to spread evenly. The wider tolerance of 8 is for the blur.
    EXPECT_TRUE(shows({{131, 50, BLUE}, {129, 50, 0x006C00}, {150, 70, 0x006C00}, {121, 50, BLACK}}, 8));
    glow->setBlur(15);
    EXPECT_TRUE(shows({{121, 50, 0x002C00}, {150, 21, 0x002C00}}, 8));
}

TEST_F(Rendering, AFilterRunsAgainOnlyWhenItsContentChanges)
{
    const auto group = stage.addChild(make<Container>());
    const auto quad = addQuad(*group, {10, 10, 20, 20}, RED);
    group->setFilter(BlurFilter::createDropShadow(2));
    // Here frames are drawn by the loop, as in a running program, and not by screenshots.
    display.setDrawsFrames(true);
    const auto drawCallsOfNextFrame = [&] {
        platform.loop().runFrames(1);
        return display.drawCalls();
    };

    EXPECT_GT(drawCallsOfNextFrame(), 1);
    group->setPosition(30.3, 7);
    group->setAlpha(0.5);
    // Moving and fading the group leaves its content alone, so a single draw call shows the stored
    // result. A new colour inside the group makes the filter run again.
    EXPECT_EQ(drawCallsOfNextFrame(), 1);
    quad->setColor(GREEN);
    EXPECT_GT(drawCallsOfNextFrame(), 1);
    // The group's position of 30.3, 7 puts the quad at about 40 to 60 across and 17 to 37 down,
    // and half alpha turns 0xFF into 0x80.
    EXPECT_TRUE(shows({{50, 27, 0x008000}}));
}

TEST_F(Rendering, SmallThingsShareDrawCallsAcrossTexturesClipsAndAdding)
{
    // Neighbours differ in texture, clip and blend mode at once, so if any of these split a batch
    // there would be sixteen draw calls. Adding onto black gives the same colour as covering it.
    for (int i = 0; i < 16; ++i) {
        const auto cell = stage.addChild(make<Container>());
        cell->setX(10 * i);
        cell->setClipRect(Rect{0, 0, 10, 10});
        cell->setBlendMode(i % 2 ? BlendMode::Add : BlendMode::Normal);
        cell->addChild(make<Image>(Texture::fromBitmap(Bitmap::filled(10, 10, 0x10 * i))));
    }

    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(shows({{10 * i + 5, 5, 0x10u * i}}));
    // Counts the draw calls of the last frame that `shows` drew.
    EXPECT_EQ(display.drawCalls(), 2);
}

TEST_F(Rendering, PlainSpritesFlipFadeAndCutLikeAnyOther)
{
    // Red on the left half, green on the right.
    const auto texture = Texture::fromBitmap(paint(20, 10, [](int x, int /*y*/) { return x < 10 ? RED : GREEN; }));
    const auto flipped = stage.addChild(make<Image>(texture));
    // Mirroring turns the image to the left of its origin, so x = 20 brings it back to 0 to 20,
    // now with green on the left.
    flipped->setScaleX(-1);
    flipped->setX(20);
    const auto faded = stage.addChild(make<Image>(texture));
    faded->setPosition(30, 0);
    faded->setAlpha(0.5);
    const auto shaded = stage.addChild(make<Image>(texture));
    shaded->setPosition(60, 0);
    shaded->setVertexColor(Quad::TopRight, BLUE);
    const auto clip = stage.addChild(make<Container>());
    // The clip ends at 20 while the image runs from 5 to 25, so its green half, from 15 on, is cut
    // through the middle.
    clip->setClipRect(Rect{0, 20, 20, 10});
    clip->addChild(make<Image>(texture))->setPosition(5, 20);

    EXPECT_TRUE(shows({{2, 5, GREEN},
                       {17, 5, RED},
                       {32, 5, 0x800000},
                       {47, 5, 0x008000},
                       {7, 25, RED},
                       {17, 25, GREEN},
                       {22, 25, BLACK}}));
    // Shaded towards blue at its top right, so only nearly red at the bottom left.
    EXPECT_TRUE(shows({{61, 9, RED}}, 16));
}

TEST_F(Rendering, AnImageShadedAtAnyCornerShowsItThereUntilThatCornerIsEvenAgain)
{
    const auto image = stage.addChild(make<Image>(Texture::fromBitmap(paint(20, 20, [](int, int) { return WHITE; }))));
    image->setColor(RED);
    // Near each corner, in the order of `Quad::Corner`, and the one across from it.
    const std::array<std::pair<int, int>, 4> near{{{1, 1}, {18, 1}, {1, 18}, {18, 18}}};
    // The probed pixel's centre is 1.5 of 20 away from the corner on both axes, so about 0.15 of
    // the other colour is mixed in, some 38 of 255.
    constexpr int GRADED = 48;
    for (const auto corner : {Quad::TopLeft, Quad::TopRight, Quad::BottomLeft, Quad::BottomRight}) {
        SCOPED_TRACE(corner);
        const auto [x, y] = near[corner];
        // Corners opposite each other have indices that add up to 3: top left 0 with bottom right
        // 3, top right 1 with bottom left 2.
        const auto [acrossX, acrossY] = near[3 - corner];

        image->setVertexColor(corner, BLUE);
        EXPECT_EQ(image->vertexColor(corner), BLUE);
        EXPECT_TRUE(shows({{x, y, BLUE}, {acrossX, acrossY, RED}}, GRADED));
        // Going back to the common colour must remove the shading fully, hence the default
        // tolerance here.
        image->setVertexColor(corner, RED);
        EXPECT_TRUE(shows({{x, y, RED}, {acrossX, acrossY, RED}}));

        image->setVertexAlpha(corner, 0);
        EXPECT_EQ(image->vertexAlpha(corner), 0);
        EXPECT_TRUE(shows({{x, y, BLACK}, {acrossX, acrossY, RED}}, GRADED));
        image->setVertexAlpha(corner, 1);
        EXPECT_TRUE(shows({{x, y, RED}, {acrossX, acrossY, RED}}));
    }
    // `setColor` applies to all corners, so it must also replace one shaded on its own.
    image->setVertexColor(Quad::BottomLeft, BLUE);
    image->setColor(GREEN);
    EXPECT_TRUE(shows({{1, 18, GREEN}, {18, 1, GREEN}}));
}

TEST(DrawLists, OneClearedAndRefilledEqualsAFreshOneAndOneQuadShorterDiffers)
{
    // As a frame that shows what the last one showed is known by its list, a list keeps its room when cleared.
    const auto fill = [](DrawList& list, int numQuads) {
        for (int i = 0; i < numQuads; ++i) {
            const PixelBox box{float(i), 0, float(i + 1), 1};
            for (Vertex& corner : list.append({}, BlendMode::Normal, box, PixelBox::everything(), false)) {
                corner.x = float(i);
                corner.y = 0;
                corner.u = 0;
                corner.v = 0;
                corner.color = {255, 255, 255, 255};
            }
        }
    };
    // Grown to 100 quads and refilled with 3, this list has room for many more than the fresh one.
    // Neither the room nor what it once held may count in the comparison.
    DrawList used;
    fill(used, 100);
    used.clear();
    fill(used, 3);
    DrawList fresh;
    fill(fresh, 3);
    // A list that matches the start of another is still not equal to it.
    DrawList shorter;
    fill(shorter, 2);

    EXPECT_EQ(used.quads().size(), 3U);
    EXPECT_TRUE(used == fresh);
    EXPECT_FALSE(used == shorter);
}

TEST(DrawLists, AQuadWrittenInPlaceIsBatchedAsOneCopiedIn)
{
    // Most sprites take a short way into the last batch; it must end where the general one does.
    const TextureBinding first{.name = 1, .contentId = 1};
    const TextureBinding second{.name = 2, .contentId = 2};
    const PixelBox clip{0, 0, 8, 8};
    // One or more equal quads in a row: `isCut` lets the box reach beyond the clip, and
    // `changesMasks` sets a new mask before the first of them.
    struct Step {
        TextureBinding texture;
        BlendMode blendMode = BlendMode::Normal;
        bool isCut = false;
        bool changesMasks = false;
        int repeats = 1;
    };
    const std::vector<Step> steps{
        {first},
        {first, BlendMode::Normal, false, false, 3},
        {first, BlendMode::Multiply},
        {first, BlendMode::Multiply},
        {second},
        {first},
        {first, BlendMode::Normal, false, true},
        {first, BlendMode::Normal, true},
        {first},
        {second, BlendMode::Normal, false, true},
        // Past what one batch holds.
        {second, BlendMode::Normal, false, false, DrawList::MAX_BATCH_QUADS + 2},
        {first, BlendMode::Normal, false, false, 2},
    };

    DrawList written;
    DrawList copied;
    int quad = 0;
    for (const Step& step : steps) {
        if (step.changesMasks) {
            MaskStack masks;
            // The quad's number serves as the corner radius, so the two masks differ, with 8 and
            // 11.
            masks.entries[masks.size++] = {Mask{{0, 0, 4, 4}, double(quad)}, {}};
            for (DrawList* list : {&written, &copied})
                list->setMasks(masks);
        }
        // `quad` runs on across the steps. Its remainder by 7 gives places from 0 to 6, so a box
        // ends at 7 at most, within the clip of 8.
        for (int i = 0; i < step.repeats; ++i, ++quad) {
            // Partly outside the clip when cut; inside it, and so inside any batch's scissor, when not.
            const float at = float(quad % 7);
            const PixelBox box = step.isCut ? PixelBox{-1, -1, 2, 2} : PixelBox{at, at, at + 1, at + 0.5F};
            const Vertex corner{at, at, 0.5F, 0.25F, {1, 2, 3, 4}, 0};
            const PixelBox shown = box.intersection(clip);
            for (Vertex& each : written.append(step.texture, step.blendMode, shown, clip, step.isCut)) {
                each.x = corner.x;
                each.y = corner.y;
                each.u = corner.u;
                each.v = corner.v;
                each.color = corner.color;
            }
            copied.add({corner, corner, corner, corner}, step.texture, step.blendMode, shown, clip, step.isCut);
        }
    }

    // Split by the blend modes, the masks and the batch's size; the second texture and the cut join.
    EXPECT_EQ(written.batches().size(), 6U);
    EXPECT_TRUE(written == copied);
}

TEST_F(Rendering, AKindOfBatchFirstDrawnAfterAStillSpellIsDrawnToo)
{
    addQuad(stage, {0, 0, 100, 100}, RED);
    // Long enough for the driver to be told that it may free its compiler.
    for (int frame = 0; frame <= Gpu::COMPILER_KEPT_FRAMES; ++frame)
        display.screenshot();

    // A mask needs a program of its own.
    addQuad(stage, {100, 0, 100, 100}, GREEN)->setMask(Mask::circle({0, 0, 100, 100}));
    EXPECT_TRUE(shows({{50, 50, RED}, {150, 50, GREEN}, {102, 2, BLACK}}));
}

TEST_F(Rendering, MoreQuadsThanOneBatchHoldsAreAllDrawn)
{
    // 90 rows of 200 make 18000 quads. The last row has its own colour, so quads dropped at the
    // end would show.
    for (int y = 0; y < 90; ++y) {
        for (int x = 0; x < 200; ++x)
            addQuad(stage, {double(x), double(y), 1, 1}, y < 89 ? RED : GREEN);
    }
    EXPECT_TRUE(shows({{0, 0, RED}, {199, 88, RED}, {199, 89, GREEN}, {0, 90, BLACK}}));
}

/// Larger than a strip, so that it goes up in several; red above, green below.
TEST_F(Rendering, APictureGoesUpInStripsBeforeItIsDrawnAndWholeIfDrawnSooner)
{
    // Opening the window makes the GL context, which the fixture's engine would make only when it first draws.
    platform.window();
    Gpu gpu;
    // The queue of waiting pages is shared, so it is emptied first for the counts below to start
    // from zero.
    TexturePage::uploadWaiting(gpu, 1000);
    const auto tall = [&] {
        return Texture::fromBitmap(paint(1024, 600, [](int, int y) { return y < 300 ? RED : GREEN; }));
    };
    const auto early = tall();
    const auto late = tall();
    EXPECT_EQ(TexturePage::numWaiting(), 2u);

    // Even with nothing to spend, a call makes some progress, but neither page is complete after
    // it.
    TexturePage::uploadWaiting(gpu, 0);
    EXPECT_EQ(TexturePage::numWaiting(), 2u) << "a strip, not the whole page";
    // The drawn page was still waiting, so drawing has to bring up the rest of it first. At a
    // tenth of the size, red gives way to green at y = 30, and green at 50 shows that the lower
    // strips arrived.
    auto image = stage.addChild(make<Image>(early));
    image->setScale(0.1);
    EXPECT_TRUE(shows({{50, 10, RED}, {50, 50, GREEN}, {150, 50, BLACK}}));
    stage.removeChildren();

    TexturePage::uploadWaiting(gpu, 1000);
    EXPECT_EQ(TexturePage::numWaiting(), 0u);
    // The second page went up through the queue alone and must look the same as the one completed
    // by drawing.
    image = stage.addChild(make<Image>(late));
    image->setScale(0.1);
    EXPECT_TRUE(shows({{50, 10, RED}, {50, 50, GREEN}, {150, 50, BLACK}}));
}

} // namespace
} // namespace tarrowind
