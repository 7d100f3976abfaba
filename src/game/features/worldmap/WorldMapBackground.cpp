/*
 * Stacks two quads with vertical gradients into a sky of three colours. setMiddleColorPosition()
 * divides the height between them. advanceTime() ignores the seconds it is given, derives a colour
 * step from the game clock and repaints only when that step changes.
 */
#include "game/features/worldmap/WorldMapBackground.h"

#include "base/Numbers.h"
#include "engine/display/Quad.h"
#include "game/clocks/GameClock.h"
#include "game/utils/AnimationClockController.h"
#include "game/utils/MathUtil.h"

namespace tarrowind {

WorldMapBackground::WorldMapBackground(double width, double height)
    : _height(height), _upperBand(addChild(make<Quad>(width, height))), _lowerBand(addChild(make<Quad>(width, height)))
{
    setMiddleColorPosition(0);
}

void WorldMapBackground::onArrival()
{
    AnimationClockController::add(*this);
    // The clock may be paused, and the sky must not be white meanwhile.
    advanceTime(0);
}

void WorldMapBackground::setMiddleColorPosition(double position)
{
    // At 0.7 of a height of 600, the upper band takes 420 and the lower the remaining 180, from y
    // 420 down.
    _upperBand->setScaleY(position);
    _lowerBand->setScaleY(1 - position);
    _lowerBand->setY(position * _height);
}

void WorldMapBackground::advanceTime(double)
{
    const int index = toInt((NUM_GRADIENTS - 1) * GameClock::instance().inGameTime());
    // Stores the new step while comparing it with the old. An empty _colorIndex equals no step, so
    // the first call paints.
    if (std::exchange(_colorIndex, index) == index)
        return;
    paint(*_upperBand, UPPER.at(index), MIDDLE.at(index));
    paint(*_lowerBand, MIDDLE.at(index), LOWER.at(index));
}

void WorldMapBackground::paint(Quad& band, std::uint32_t top, std::uint32_t bottom)
{
    band.setColor(top);
    band.setVertexColor(Quad::BottomLeft, bottom);
    band.setVertexColor(Quad::BottomRight, bottom);
}

std::uint32_t WorldMapBackground::DayColors::at(int index) const
{
    // A gradient of outer, middle, outer, read from its far end.
    constexpr double MIDDLE_STOP = 128.0 / 255;
    // The half step keeps the position inside 0 to 1. Index 0 gives 0.9975 and a share near 0.005,
    // almost outer; index 99 gives 0.5025 and a share near 0.999, almost middle.
    const double position = (NUM_GRADIENTS - 0.5 - index) / NUM_GRADIENTS;
    const double share = position < MIDDLE_STOP ? position / MIDDLE_STOP : (1 - position) / (1 - MIDDLE_STOP);

    std::uint32_t color = 0;
    for (const int shift : {16, 8, 0})
        color |= toUint(roundHalfUp(MathUtil::lerp(outer >> shift & 0xFF, middle >> shift & 0xFF, share))) << shift;
    return color;
}

} // namespace tarrowind
