#include "engine/render/DrawList.h"

#include <gmock/gmock.h>

#include <limits>

namespace tarrowind {
namespace {

/// Plain quads, each a box of one colour and texture, in a list of their own.
struct PlainQuad {
    PixelBox box;
    std::uint8_t red = 255;
    TextureBinding texture;
    BlendMode blendMode = BlendMode::Normal;
};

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
        PixelBox changed;
    } cases[] = {
        {"none", before, {}},
        {"a colour", {ground, left, {middle.box, 128}, right}, {39, 39, 51, 51}},
        {"a move, both places", {ground, left, {{60, 40, 70, 50}}, right}, {39, 39, 71, 51}},
        {"two apart, and not what lies between", {ground, {left.box, 1}, middle, {right.box, 1}}, {9, 9, 91, 91}},
        // What follows is now batched alone, and so drawn by another program.
        {"the blending", {ground, left, {middle.box, 255, {}, BlendMode::Add}, right}, {39, 39, 91, 91}},
        {"new pixels of a texture under its name",
         {{ground.box, 40, repainted}, left, middle, right},
         {-1, -1, 101, 101}},
        {"one more between what begins and ends alike",
         {ground, left, {{60, 60, 70, 70}}, middle, right},
         {59, 59, 71, 71}},
        {"one gone at the end", {ground, left, middle}, {79, 79, 91, 91}},
        {"a corner that is not a number", {ground, left, {{nan, 40, 50, 50}}, right}, PixelBox::everything()},
    };
    const DrawList shown = listOf(before);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.change);
        const PixelBox changed = listOf(each.after).changesFrom(shown, PixelBox::of({0, 0, 100, 100}));
        if (each.changed.isEmpty())
            EXPECT_TRUE(changed.isEmpty());
        else if (each.changed == PixelBox::everything())
            EXPECT_TRUE(changed.contains(each.changed));
        else
            EXPECT_TRUE(changed.contains(each.changed) && each.changed.contains(changed));
    }
}

} // namespace
} // namespace tarrowind
