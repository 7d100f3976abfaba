/*
 * Fills one stage with a grid of captioned specimens (shapes, masks, filters, blend modes, scripts
 * and titles) and saves it as a picture. The group methods make their specimens and hand them to
 * show(), which gives each the next free cell, so the order of calls decides the places. The test
 * itself checks only that GL recorded no error and that the page took few draw calls; how the
 * specimens look is left to the eye.
 */
#include "base/Files.h"
#include "engine/display/Image.h"
#include "engine/display/Polyline.h"
#include "engine/display/SlicedImage.h"
#include "engine/render/Filter.h"
#include "engine/render/Png.h"
#include "engine/render/RenderFixture.h"
#include "engine/text/TextBlock.h"

#include <GLES3/gl3.h>

namespace tarrowind {
namespace {

/// All that the renderer can draw on one page, for a person to look at: screenshots/specimen-sheet.png
/// beside the test program.
class SpecimenSheet : public RenderFixture {
protected:
    static constexpr std::uint32_t GOLD = 0xF8E790;

    SpecimenSheet() : RenderFixture({1136, 640}, 1420, 800) {}

    /// Puts the specimen in the next cell of a grid, under its caption.
    template <class T>
    std::shared_ptr<T> show(const std::string& caption, std::shared_ptr<T> specimen)
    {
        // At 185 across and 155 down, six columns and four rows fill the 1136 by 640 stage. The 23
        // specimens leave one cell free; a fifth row would start at 12 + 4 * 155 = 632 and run off
        // the page.
        constexpr int COLUMNS = 6;
        const int row = _cell / COLUMNS;
        // Cell 7 is row 1, column 1: its caption goes to (205, 167) and its specimen 26 lower, to
        // (205, 193).
        const Point corner{20.0 + _cell % COLUMNS * 185, 12.0 + row * 155};
        ++_cell;
        stage.addChild(make<TextBlock>(caption, TextFormat{.size = 14, .color = 0xC0D0E0}))->setPosition(corner);
        stage.addChild(specimen)->setPosition(corner + Point{0, 26});
        // Handed back in its own type, so that the caller can still size, mask or filter what is
        // already on the stage.
        return specimen;
    }

    std::shared_ptr<TextBlock> showText(const std::string& caption, const std::string& text, TextAlign align,
                                        FontDescription font = {"Noto Sans"})
    {
        auto block = make<TextBlock>(text, TextFormat{std::move(font), 20, WHITE});
        // Wrapping at 165 leaves 20 of the cell's 185 free between neighbours.
        block->setStyle({.width = 165, .wordWrap = true, .align = align});
        return show(caption, block);
    }

    std::shared_ptr<Image> showPicture(const std::string& caption) { return show(caption, make<Image>(_picture)); }

    void showShapes()
    {
        // A gold ring from radius 20 to 28 on 60 pixels, which scale 2 makes 30 units. Cut at 14
        // and 16, its curves stay in the outer slices and the middle 2 units stretch.
        const auto frame = Texture::fromBitmap(paint(60, 60,
                                                     [](int x, int y) {
                                                         const double radius = distance({x + 0.5, y + 0.5}, {30, 30});
                                                         return radius > 28 ? 0x202020 : radius > 20 ? GOLD : 0x7A3020;
                                                     }),
                                               {.scale = 2});
        show("Nine slices", make<Scale9Image>(Scale9Textures{frame, {14, 14, 2, 2}}))->setSize(160, 100);
        show("Three slices", make<Scale3Image>(Scale3Textures{frame, 14, 2}))->setSize(160, 50);
        show("Polyline", make<Polyline>(20))->setPoints({{10, 90}, {40, 10}, {80, 80}, {110, 60}, {150, 15}});
        showPicture("Clipped")->setMask({{10, 10, 90, 60}});
        showPicture("Rounded mask")->setMask({{0, 0, 150, 100}, 20});
        showPicture("Circular mask")->setMask(Mask::circle({0, 0, 150, 100}));
    }

    void showEffects()
    {
        const auto grey = make<ColorMatrixFilter>();
        grey->adjustSaturation(-1);
        showPicture("Saturation -1")->setFilter(grey);
        const auto dark = make<ColorMatrixFilter>();
        dark->adjustBrightness(-0.5);
        showPicture("Brightness -0.5")->setFilter(dark);
        showPicture("Glow")->setFilter(BlurFilter::createGlow(WHITE, 1, 3));
        showPicture("Drop shadow")->setFilter(BlurFilter::createDropShadow(6));
        // Both blend with what is drawn beneath them, so the sky is part of the result.
        showPicture("Add")->setBlendMode(BlendMode::Add);
        showPicture("Multiply")->setBlendMode(BlendMode::Multiply);
    }

    void showScripts()
    {
        showText("Latin, justified", "Four heroes set out for the old tower at dawn.", TextAlign::Justify, {"Roboto"});
        showText("Chinese, centred", "四位英雄在黎明时分向古塔进发。", TextAlign::Center);
        showText("Japanese", "四人の英雄は夜明けに古い塔へ向かった。", TextAlign::Left);
        showText("Korean, right", "네 명의 영웅이 새벽에 오래된 탑으로 떠났다.", TextAlign::Right);
        showText("Thai", "วีรบุรุษทั้งสี่ออกเดินทางสู่หอคอยเก่าในยามรุ่งสาง", TextAlign::Left);
        showText("Cyrillic", "Четыре героя идут к старой башне.", TextAlign::Left);
    }

    void showTitles()
    {
        // Shown while empty: the cell is taken at once, and the runs and style follow.
        const auto banner = show("Runs, leading -6", make<TextBlock>());
        banner->setRuns({{"LVL\n", {{"Roboto"}, 24, GOLD}}, {"1209", {{"Vollkorn", true}, 46, WHITE}}});
        banner->setStyle({.align = TextAlign::Center, .leading = -6});
        const TextFormat title{{"Vollkorn", true}, 36, WHITE};
        show("Shadow", make<TextBlock>("Attack!", title))->setFilter(BlurFilter::createDropShadow(2));
        show("Glow", make<TextBlock>("Claimed", title))->setFilter(BlurFilter::createGlow(GOLD, 1, 2, 0.7));
        show("Turned", make<TextBlock>("Victory", title))->setRotation(0.3);
        showText("Italic", "Quickly, fly to the Ghastlands: 04.07", TextAlign::Left, {"Vollkorn", false, true});
    }

private:
    // Checks of 25 pixels, gold where column plus row is odd: (30, 10) is gold, while (10, 10) has
    // red 240, green 20 and blue 10. Within 150 by 100 each channel stays below 256 and cannot
    // spill into the next.
    std::shared_ptr<Texture> _picture = Texture::fromBitmap(paint(150, 100, [](int x, int y) {
        return (x / 25 + y / 25) % 2 ? GOLD : std::uint32_t((250 - x) << 16 | 2 * y << 8 | x);
    }));
    int _cell = 0;
};

TEST_F(SpecimenSheet, DrawsWithoutGlErrorsInFewCalls)
{
    // Added first, so that it lies behind everything else.
    const auto sky = addQuad(stage, {0, 0, 1136, 640}, 0x24405C);
    sky->setVertexColor(Quad::BottomLeft, 0x587898);
    sky->setVertexColor(Quad::BottomRight, 0x587898);
    showShapes();
    showEffects();
    showScripts();
    showTitles();

    saveAsPng(display.screenshot(), executableDirectory() / "screenshots/specimen-sheet.png");

    // Asked after the screenshot, since glGetError reports what earlier GL calls have recorded.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_LE(display.drawCalls(), 20);
}

} // namespace
} // namespace tarrowind
