/*
 * Turns the skill pattern being asked for into finger positions on the stage, and taps a fighter
 * through its graphic's own coordinates.
 */
#include "support/driver/GestureSteps.h"

#include "base/Numbers.h"
#include "engine/display/Stage.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/gestures/SkillDrawLayer.h"
#include "game/features/battle/gestures/SkillPatternVO.h"
#include "game/ui/controls/CharacterGraphic.h"

namespace tarrowind {

std::vector<Point> gestureToDraw(Driver& game)
{
    game.waitUntil("a drawing", [&] { return game.find<SkillDrawLayer>() && game.find("cancelSkill"); });

    // The guide is centred on the stage, and a finger reports a point every so often.
    constexpr double STEP = 25;
    const auto& corners = SkillPatternVO::getGestureData(game.find<SkillDrawLayer>()->patternId())->originalPoints;
    const auto [left, right] = std::ranges::minmax(corners, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Point::y);
    // Left plus right is twice the figure's centre: corners from x 100 to 300 on a stage 1000 wide
    // shift by (1000 - 400) * 0.5 = 300.
    const Point offset =
        Point{game.stage().stageWidth() - left.x - right.x, game.stage().stageHeight() - top.y - bottom.y} * 0.5;

    std::vector<Point> path{corners.front() + offset};
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Point line = corners[i] - corners[i - 1];
        const double steps = 1 + toInt(line.length() / STEP);
        for (int step = 1; step <= steps; ++step)
            path.push_back(corners[i - 1] + line * (step / steps) + offset);
    }
    return path;
}

void tapFighter(Driver& game, const Character& fighter)
{
    // Converted at the moment of the tap, so it follows where the graphic stands now.
    game.tapAt(fighter.graphic()->localToGlobal({0, -Character::EFFECT_HEIGHT / 2}));
}

} // namespace tarrowind
