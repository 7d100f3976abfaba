/*
 * Stacks a glow button, a round portrait with a cooldown shade, and a frame, and keeps them in
 * step with the fighter's skill. Taps come from the glow alone, because portrait and frame let
 * touches through. Three states are kept apart: the glow's visibility says the skill has charged,
 * its enabled flag says it may be cast now, and the portrait's filter says the fighter has fallen.
 * The fighter is held weakly, so the icon does not keep it alive.
 */
#include "game/features/battle/hud/CharacterIcon.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Image.h"
#include "engine/display/Mask.h"
#include "engine/render/Filter.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ProgressBar.h"
#include "game/features/battle/Character.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/cards/Skill.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"

namespace tarrowind {

CharacterIcon::CharacterIcon(Character& player) : _player(weak(player))
{
    // The order of these calls is the drawing order, with the glow at the bottom and the frame on
    // top.
    addGlow();
    addPortrait(player);

    const auto frame = addChild(BattleAssets::manager().getImage("skillIconFrame"));
    frame->alignPivot();
    frame->setTouchable(false);
}

void CharacterIcon::addGlow()
{
    constexpr double GLOW_SIZE = 136;

    _glow = addChild(make<Button>());
    _glow->setDefaultSkin(LobbyAssets::manager().getImage("squareglow"));
    _glow->setSize(GLOW_SIZE, GLOW_SIZE);
    _glow->setPosition(-GLOW_SIZE / 2, -GLOW_SIZE / 2);
    const auto halo = _glow->addChild(BattleAssets::manager().getImage("skillReadyHalo"));
    halo->alignPivot();
    halo->setPosition(GLOW_SIZE / 2, GLOW_SIZE / 2);
    _glow->setVisible(false);
    _glow->onTriggered.add(*this, [this] { onTriggered.dispatch(*this); });
}

void CharacterIcon::addPortrait(const Character& player)
{
    constexpr double SHADE_ALPHA = 0.62;

    _portrait = addChild(make<Container>());
    const auto& portrait = _portrait;
    _thumbnail = portrait->addChild(LobbyAssets::manager().getImage(player.card().graphicId() + "-thumb"));
    const double diameter = _thumbnail->width();

    const auto shade = make<Quad>(1, 1, 0x000000);
    shade->setAlpha(SHADE_ALPHA);
    _coolDownShade = portrait->addChild(make<ProgressBar>());
    _coolDownShade->setDirection(Direction::Vertical);
    _coolDownShade->setFillSkin(shade);
    _coolDownShade->setSize(diameter, diameter);
    // A full bar covers the whole portrait, so the icon starts out as uncharged.
    _coolDownShade->setValue(1);

    portrait->setMask(Mask::circle({0, 0, diameter, diameter}));
    portrait->setPivot(diameter / 2, diameter / 2);
    portrait->setScale(PROFILE_IMAGE_SCALE);
    portrait->setTouchable(false);
}

void CharacterIcon::setTurnsLeft(int turns)
{
    const auto fighter = player();
    if (!fighter || !fighter->hasSkill())
        return;

    // With 3 of 4 turns left the shade covers 0.75 of the portrait. A cooldown of 0 is divided by
    // 1 instead.
    const double ratio = static_cast<double>(turns) / std::max(1, fighter->skill()->coolDownTurns());
    _coolDownShade->setValue(ratio);
    _coolDownShade->setVisible(ratio != 0);
    // This may be called repeatedly with 0 turns left, and testing the glow makes the icon pop
    // just once per charge. A ratio between 0 and 1 leaves the glow as it was; it goes out when
    // the count is back at the full cooldown.
    if (ratio == 0 && !isGlowing()) {
        _glow->setVisible(true);
        pop();
    } else if (ratio >= 1) {
        _glow->setVisible(false);
    }
}

void CharacterIcon::pop()
{
    mainScheduler().tween(*this, 0.1, {.scale = 1.3});
    // The icon grows for 0.1 seconds, rests for 0.05 and is back to its size at 0.3.
    mainScheduler().tween(*this, 0.15, {.scale = 1, .delay = 0.15});
}

bool CharacterIcon::isGlowing() const
{
    return _glow->visible();
}

bool CharacterIcon::isEnabled() const
{
    return _glow->isEnabled();
}

void CharacterIcon::setIsEnabled(bool enabled)
{
    _glow->setEnabled(enabled);
    _glow->setAlpha(enabled ? 1 : 0.5);
}

void CharacterIcon::setTint(std::uint32_t colour)
{
    _thumbnail->setColor(colour);
}

void CharacterIcon::setIsFallen(bool fallen)
{
    // The filter itself records the state, so an unchanged value returns before another filter is
    // built.
    if (fallen == isFallen())
        return;
    std::shared_ptr<ColorMatrixFilter> grey;
    if (fallen) {
        grey = make<ColorMatrixFilter>();
        grey->adjustSaturation(-1);
        grey->adjustBrightness(-0.3);
    }
    // For a fighter who is up again the pointer is still null, which removes the filter.
    _portrait->setFilter(grey);
}

bool CharacterIcon::isFallen() const
{
    return _portrait->filter() != nullptr;
}

} // namespace tarrowind
