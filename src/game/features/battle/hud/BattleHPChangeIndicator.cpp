/*
 * Writes a health change as a shadowed number and lets it drift, grow and tilt while the whole
 * indicator fades. The inner _number carries the movement and the outer container the fade.
 * Amounts add up in _total over repeated calls, and the total is what is shown.
 */
#include "game/features/battle/hud/BattleHPChangeIndicator.h"

#include "base/Numbers.h"
#include "engine/text/TextBlock.h"
#include "game/core/Debug.h"
#include "game/ui/FontHelper.h"
#include "game/utils/AnimationClockController.h"
#include "game/utils/MathUtil.h"

#include <cmath>
#include <numbers>

namespace tarrowind {

// The number drifts and tilts to the side opposite to the facing. The random factor spreads the
// tilt between 17 and 23 degrees.
BattleHPChangeIndicator::BattleHPChangeIndicator(bool isFacingRight)
    : _number(addChild(make<Container>())), _tilt((isFacingRight ? -20 : 20) * MathUtil::rndNumber(0.85, 1.15)),
      _drift(isFacingRight ? -30 : 30)
{
    setTouchable(false);
}

void BattleHPChangeIndicator::showHPChange(double amount, bool isBonusDamage, double ratio)
{
    if (_number->isDisposed()) {
        Debug::logError("TextField is null " + Debug::callStackText());
        return;
    }
    // Must come before textOf(), which prints the total: losses of 30 and then 20 show "-50" the
    // second time.
    _total = toInt(_total + amount);
    write(textOf(amount), colourOf(amount, isBonusDamage));
    // A bonus hit's number stands clear of the race marker.
    _number->setY(isBonusDamage ? -64 : -22);

    // A ratio of 0.5 gives an emphasis of 1.5: the growth takes 1.875 seconds, and the fade waits
    // 0.75 and lasts 1.125. Both end together, so the removal on completion doesn't cut the growth
    // short.
    const double emphasis = 1 + ratio;
    AnimationClockController::animate(
        *_number, 1.25 * emphasis,
        {.x = _drift * emphasis, .scale = 1.3 * emphasis, .rotation = _tilt * std::numbers::pi / 180});
    AnimationClockController::animate(
        *this, 0.75 * emphasis,
        {.alpha = 0, .delay = 0.5 * emphasis, .onComplete = {*this, [this] { removeFromParent(true); }}});
}

// The bonus colour takes precedence, even for an amount of 0.
std::uint32_t BattleHPChangeIndicator::colourOf(double amount, bool isBonusDamage)
{
    constexpr std::uint32_t LIGHT_GREY = 0xDDDDDD;
    if (isBonusDamage)
        return BONUS_DAMAGE_COLOUR;
    if (amount == 0)
        return LIGHT_GREY;
    return amount > 0 ? DAMAGE_COLOUR : HEALING_COLOUR;
}

// The sign follows the latest amount. Healing is negative, so a first amount of -40 is shown as
// "+40".
std::string BattleHPChangeIndicator::textOf(double amount) const
{
    if (amount < 0)
        return "+" + numberText(std::fabs(_total));
    return (amount > 0 ? "-" : "") + std::to_string(_total);
}

// Replaces and disposes of the earlier texts. The shadow is added first, so that it lies beneath
// the number.
void BattleHPChangeIndicator::write(const std::string& text, std::uint32_t colour)
{
    constexpr double TEXT_SIZE = 30;
    constexpr std::uint32_t SHADOW_COLOUR = 0x140A0A;
    constexpr Point SHADOW_OFFSET{1.5, 2};

    const auto addText = [&](std::uint32_t textColour, Point position) {
        const auto block =
            _number->addChild(make<TextBlock>(text, TextFormat{FontHelper::ROBOTO_BOLD_DESC(), TEXT_SIZE, textColour}));
        block->setPosition(position);
        return block;
    };
    _number->removeChildren(true);
    // A second text makes the shadow, because a filter would be drawn anew on every frame of the growth. It differs
    // only in colour, so one measure centres both.
    const auto shadow = addText(SHADOW_COLOUR, SHADOW_OFFSET);
    const auto number = addText(colour, {});
    // Centres the pivot, so that the text grows and tilts about its middle.
    number->alignPivot();
    shadow->setPivot(number->pivotX(), number->pivotY());
}

} // namespace tarrowind
