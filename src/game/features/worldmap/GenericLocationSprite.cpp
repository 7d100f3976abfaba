/*
 * Places an icon above its platform by hand and swings both with endless tweens. The two tweens
 * share their delay, length and rests, so the platform is brightest when the icon is lowest.
 * Leaving the stage ends them, and startAnimation has to be called again afterwards.
 */
#include "game/features/worldmap/GenericLocationSprite.h"

#include "engine/display/Image.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/utils/AnimationClockController.h"

#include <algorithm>

namespace tarrowind {

// The header declares _platform before _icon, and members are initialised in that order, so the
// platform is added first and lies beneath.
GenericLocationSprite::GenericLocationSprite(const std::string& iconName)
    : SpriteBase(false, 0, 0), _platform(addChild(LobbyAssets::manager().getImage("location-icon-shadow"))),
      _icon(addChild(LobbyAssets::manager().getImage(iconName)))
{
    // Placed by hand: a layout would pull the floating icon back.
    const double width = std::max(_icon->width(), _platform->width());
    // Centres the narrower of the two: an icon of 40 over a platform of 60 starts at 10.
    _icon->setX((width - _icon->width()) / 2);
    _platform->setPosition((width - _platform->width()) / 2, _icon->height() + PLATFORM_GAP);
    setSize(width, _platform->bounds().bottom());
}

void GenericLocationSprite::setPlatformColour(std::uint32_t colour)
{
    _platform->setColor(colour);
}

void GenericLocationSprite::startAnimation(double delay)
{
    // Old tweens go first and both parts return to their start, or a second call would swing from
    // wherever the first had got to.
    stopAnimation();
    _icon->setY(0);
    _platform->setAlpha(DIM_PLATFORM_ALPHA);

    const TweenOptions swing{
        .delay = delay, .repeatCount = TweenOptions::ENDLESS, .repeatDelay = REST_TIME, .reverse = true};
    TweenOptions sink = swing;
    sink.y = FLOAT_DEPTH;
    AnimationClockController::animate(*_icon, FLOAT_TIME, sink);
    TweenOptions brighten = swing;
    brighten.alpha = 1;
    AnimationClockController::animate(*_platform, FLOAT_TIME, brighten);
}

void GenericLocationSprite::stopAnimation()
{
    AnimationClockController::removeAnimations(*_icon);
    AnimationClockController::removeAnimations(*_platform);
}

void GenericLocationSprite::onDeparture()
{
    stopAnimation();
    SpriteBase::onDeparture();
}

} // namespace tarrowind
