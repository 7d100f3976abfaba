/*
 * Writes Roman numerals, measures and scales display objects, and flashes a container. Only the
 * flash outlasts its call, as two tweens on the main scheduler, the second started by the end of
 * the first.
 */
#include "game/ui/DisplayUtil.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Container.h"
#include "engine/display/Quad.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/core/Constants.h"

namespace tarrowind {

std::string DisplayUtil::arabicToRoman(int number)
{
    // Keeps `place` within 0 to 3; numbers out of range come back in decimal digits.
    constexpr int LARGEST_NUMERAL = 3999;
    if (number < 0 || number > LARGEST_NUMERAL)
        return std::to_string(number);

    // The lowest digit comes first, so each goes in front: 1994 gives IV, XCIV, CMXCIV, then
    // MCMXCIV. Zero gives an empty text.
    std::string numeral;
    for (int place = 0; number > 0; ++place, number /= 10)
        numeral.insert(0, Constants::ROMAN_NUMERAL_MAP[place][number % 10]);
    return numeral;
}

Point DisplayUtil::getGlobalPosition(const DisplayObject& object)
{
    return object.localToGlobal({});
}

Rect DisplayUtil::getGlobalBounds(const DisplayObject& object)
{
    const Point position = getGlobalPosition(object);
    const Rect bounds = object.bounds();
    return {position.x, position.y, bounds.width, bounds.height};
}

void DisplayUtil::setScale(DisplayObject& object, double scale, bool fromCenter)
{
    const Size before{object.width(), object.height()};
    object.setScale(scale);
    if (fromCenter) {
        // Negative when the object grows. With the origin at the top left, going from 100 wide at
        // x 10 to 50 wide moves x by 25 to 35, and the middle stays at 60.
        const Point shrinkage{before.width - object.width(), before.height - object.height()};
        object.setPosition(object.position() + shrinkage * 0.5);
    }
}

void DisplayUtil::screenFlash(Container& container, double inSeconds, double outSeconds, Callback<> onDone)
{
    const auto flash = make<Quad>(container.width(), container.height());
    flash->setAlpha(0);
    setIncludeInLayout(*flash, false);
    container.addChild(flash);

    // Held by reference, as the container keeps the quad until it is removed here; `onDone` runs
    // after that.
    const auto finish = [&quad = *flash, onDone] {
        quad.removeFromParent(true);
        onDone();
    };
    const auto fadeOut = [&quad = *flash, outSeconds, finish] {
        mainScheduler().tween(quad, outSeconds, {.alpha = 0, .onComplete = {quad, finish}});
    };
    mainScheduler().tween(*flash, inSeconds, {.alpha = 1, .onComplete = {*flash, fadeOut}});
}

} // namespace tarrowind
