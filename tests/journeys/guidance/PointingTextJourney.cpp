#include "engine/display/SlicedImage.h"
#include "engine/display/Stage.h"
#include "engine/text/TextBlock.h"
#include "game/features/guidance/tutorial/TutorialTextWithArrow.h"
#include "support/driver/Journey.h"

namespace tarrowind {
namespace {

/// The tutorials' pointing texts, in a script with descenders and in one that stacks marks below its letters.
struct PointingText : Journey, testing::WithParamInterface<std::string> {
    PointingText() { game.settings.device.language = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(, PointingText, testing::Values("en", "th"));

TEST_P(PointingText, KeepsItsGlyphsInsideTheFrameOfItsBox)
{
    // The box's edge is drawn 1 to 3 pixels in from its bounds.
    constexpr double FRAME = 3;
    game.start("mid");
    // "Fight!" and "สู้!" reach lowest; the others stand beside and above their focus, the box turned a quarter.
    const struct {
        const char* side;
        const char* textId;
    } cases[] = {{"top", "tutorialTapOnEnterFightButton"},
                 {"bottom", "tutorialFirstBattleCoolDownBar"},
                 {"right", "tutorialTapOnLocationName"},
                 {"left", "tutorialCTASelectToPlayWithCrystals"}};
    for (const auto& [side, textId] : cases) {
        const auto pointing = game.stage().addChild(make<TutorialTextWithArrow>(side, textId));
        pointing->setPosition(200, 200);
        game.runFrames(1);
        const auto box = game.find<SlicedImage>(pointing.get());
        ASSERT_TRUE(box) << textId;
        const Rect frame = box->boundsIn(nullptr);
        const Rect inside{frame.x + FRAME, frame.y + FRAME, frame.width - 2 * FRAME, frame.height - 2 * FRAME};
        for (const auto& text : game.findAll<TextBlock>(pointing.get())) {
            const Rect ink = text->layout().inkBounds();
            for (const Point corner : {Point{ink.x, ink.y}, Point{ink.right(), ink.bottom()}}) {
                const Point onStage = text->localToGlobal(corner);
                EXPECT_TRUE(onStage.x >= inside.x && onStage.x <= inside.right() && onStage.y >= inside.y &&
                            onStage.y <= inside.bottom())
                    << side << " " << textId << " \"" << text->text() << "\": a glyph at " << onStage.x << ", "
                    << onStage.y << " outside " << inside.x << ", " << inside.y << " to " << inside.right() << ", "
                    << inside.bottom();
            }
        }
        pointing->removeFromParent(true);
    }
}

} // namespace
} // namespace tarrowind
