/*
 * Plays the opening of a level-up on the badge of the previous level. The constructor starts
 * everything: the bar fills while the badge brightens, and a glow and a shake join in later. The
 * full bar sends the finishing signal.
 */
#include "game/features/rewards/levelup/LevelUpIntro.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Image.h"
#include "engine/render/Filter.h"
#include "engine/ui/controls/Label.h"
#include "game/features/rewards/levelup/LevelUpParts.h"
#include "proto/Tuning.h"

namespace tarrowind {

LevelUpIntro::LevelUpIntro(const proto::PlayerLevelTemplateTO& previousLevel)
    : _badge(addChild(make<LevelBadge>(previousLevel.level)))
{
    constexpr std::uint32_t XP_COLOR = 0xCB90C0;

    setTouchable(false);
    tintBackground();
    const auto xpBar = LevelUpParts::addBar(*this, XP_COLOR, 280, LevelBadge::RADIUS + 25);

    Scheduler& scheduler = mainScheduler();
    // The bar and the brightness take the same time, so the badge is at its brightest when the
    // signal goes out.
    scheduler.tween(*xpBar, SECONDS, {.scaleX = 1, .onComplete = {*this, [this] { introFinishedSignal.dispatch(); }}});
    scheduler.tween(
        *this, SECONDS,
        {.properties = {{_brightnessAmount, FULL_BRIGHTNESS}}, .onUpdate = {*this, [this] { tintBackground(); }}});
    scheduler.delayCall(*this, 0.5, &LevelUpIntro::startGlow);
    scheduler.delayCall(*this, 1.25, &LevelUpIntro::shake);
}

void LevelUpIntro::tintBackground()
{
    constexpr std::uint32_t ONE_GREY = 0x010101;
    // Writes one value into all three channels: 128 is 0x80 and gives 0x808080. Above 255 it would
    // spill into the next channel.
    _badge->background->setColor(static_cast<std::uint32_t>(toInt(_brightnessAmount)) * ONE_GREY);
}

void LevelUpIntro::startGlow()
{
    const auto glow = BlurFilter::createGlow(Tint::WHITE, 1, 0);
    _badge->background->setFilter(glow);
    mainScheduler().tween(*_badge->background, 1.25,
                          {.properties = {{*glow, &BlurFilter::blur, &BlurFilter::setBlur, 15}}});
}

// One round takes 0.09 seconds and then calls itself again with the strength of that moment. At
// half brightness that is 0.25, or 1.25 up and down; at full brightness 0.5, or 2.5.
void LevelUpIntro::shake()
{
    constexpr double MOVE_SECONDS = 0.02;

    const double strength = _brightnessAmount / (2 * FULL_BRIGHTNESS);
    Label& label = *_badge->label;
    Scheduler& scheduler = mainScheduler();
    scheduler.tween(label, MOVE_SECONDS, {.y = 5 * strength});
    scheduler.tween(label, MOVE_SECONDS, {.y = -5 * strength, .delay = 0.03});
    scheduler.tween(label, MOVE_SECONDS, {.x = 7 * strength, .delay = 0.05});
    scheduler.tween(label, MOVE_SECONDS,
                    {.x = -7 * strength, .delay = 0.07, .onComplete = {*this, &LevelUpIntro::shake}});
}

} // namespace tarrowind
