/*
 * Feeds strokes to the gesture recognizer and checks the scores: high for a figure's own points,
 * lower for reversed or foreign ones, and none or zero for degenerate input. The strokes are taken
 * from the stored templates themselves, so the expected scores change if the patterns do.
 */
#include "game/features/battle/gestures/SkillPatternVO.h"
#include "game/features/battle/gestures/UnistrokeRecognizer.h"
#include "rules/GesturePatterns.h"

#include <gtest/gtest.h>

namespace tarrowind {
namespace {

const UnistrokeTemplate& pattern(std::string_view id)
{
    return *SkillPatternVO::getGestureData(id);
}

// With a single template in the recognizer, the score is the one against that figure even where
// another would fit better. value() throws if there is no result.
double matchOf(const Stroke& stroke, std::string_view id)
{
    return UnistrokeRecognizer({&pattern(id)}).recognize(stroke).value().score;
}

TEST(Recognizer, AFigureMatchesItselfWhereverAndHoweverLargeItIsDrawn)
{
    for (const auto& figure : rules::GESTURE_PATTERNS) {
        Stroke stroke = pattern(figure.id).originalPoints;
        const double score = matchOf(stroke, figure.id);
        EXPECT_NEAR(score, 0.9994, 0.00015) << figure.id;

        // A quarter turn, half the size and a shift by (40, -7) may hardly change the score.
        for (auto& point : stroke)
            point = Point{-point.y, point.x} * 0.5 + Point{40, -7};
        EXPECT_NEAR(matchOf(stroke, figure.id), score, 0.00005) << figure.id;
    }
}

TEST(Recognizer, ReversedAndWrongFiguresScoreLower)
{
    const auto reversed = [](std::string_view id) {
        const auto& points = pattern(id).originalPoints;
        return Stroke(points.rbegin(), points.rend());
    };
    EXPECT_NEAR(matchOf(reversed("sCircle"), "sCircle"), 0.27, 0.03);
    EXPECT_NEAR(matchOf(reversed("sSquare"), "sSquare"), 0.45, 0.03);
    EXPECT_NEAR(matchOf(pattern("sSquare").originalPoints, "sTriangle"), 0.825, 0.03);
    EXPECT_NEAR(matchOf(pattern("sCircle").originalPoints, "sTriangle"), 0.257, 0.03);
}

TEST(Recognizer, DegenerateStrokesScoreNothing)
{
    // The copy has equal points but its own address, so the pointer tells which template won; on a
    // tie it is the first in the list.
    const UnistrokeTemplate twin = pattern("sW");
    const UnistrokeRecognizer recognizer({&twin, &pattern("sW")});

    EXPECT_FALSE(recognizer.recognize({{1, 1}}));
    EXPECT_FALSE(UnistrokeRecognizer().recognize(twin.originalPoints));
    // Five equal points and a straight line do give a result, with score 0, unlike the single
    // point above, which gives none.
    EXPECT_EQ(recognizer.recognize(Stroke(5, {3, 3}))->score, 0);
    EXPECT_EQ(recognizer.recognize({{0, 0}, {100, 0}})->score, 0);
    EXPECT_EQ(recognizer.recognize(twin.originalPoints)->bestTemplate, &twin);
    EXPECT_THROW(UnistrokeTemplate({{1, 1}}), std::invalid_argument);
}

} // namespace
} // namespace tarrowind
