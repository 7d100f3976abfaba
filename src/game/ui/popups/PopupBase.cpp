/*
 * Runs a dialog's life on the stage. On arrival it fetches its overlay from the manager, applies
 * any alpha asked for and fades in. `close()` plays a swell and a shrink, and not until these end
 * does it call back and have the manager remove the popup. `_isClosing` spans that whole time and
 * keeps a second closing from starting.
 */
#include "game/ui/popups/PopupBase.h"

#include "engine/animation/Scheduler.h"
#include "engine/ui/controls/Button.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/theme/UITheme.h"

#include <cmath>

namespace tarrowind {

namespace {

// The popup is fully opaque 0.1 + 0.25 = 0.35 seconds after its arrival.
constexpr double POP_UP_FADE_DELAY = 0.1;
constexpr double POP_UP_FADE_TIME = 0.25;
constexpr double POP_UP_SWELL_SCALE = 1.2;
constexpr double POP_UP_SWELL_TIME = 0.05;
constexpr double POP_UP_SHRINK_SCALE = 0.3;
// Slightly longer than the swell of 0.05, so the two tweens do not work on the scale at the same
// time. The closing ends after 0.06 + 0.25 = 0.31 seconds.
constexpr double POP_UP_SHRINK_DELAY = 0.06;

} // namespace

PopupBase::PopupBase(double width, double height) : SpriteBase(false, width, height)
{
    setLayout(AnchorLayout{});
}

void PopupBase::setBackground()
{
    setBackgroundSkin(EmbeddedAssets::manager().getScale9Image("popup", 30, 30, 10, 10));
}

void PopupBase::addCloseButton(double overhang, Callback<> onClosed)
{
    const auto button = addChild(createButtonWithStyle(UITheme::BUTTON_CLOSE_STYLE));
    button->setName("closeButton");
    button->onTriggered.add(*this, [this, onClosed = std::move(onClosed)] { close(onClosed); });
    setLayoutData(*button, AnchorLayoutData{.top = -overhang, .right = -overhang});
}

void PopupBase::onAddedToStage()
{
    SpriteBase::onAddedToStage();
    // The overlay is known from here on, so an alpha that was set earlier can now take effect.
    _modal = PopUpManager::instance().overlayOf(*this);
    applyModalAlpha();
    animateIn();
}

void PopupBase::setModalAlpha(double alpha)
{
    _modalAlpha = alpha;
    applyModalAlpha();
}

void PopupBase::applyModalAlpha()
{
    // NaN means that no alpha was asked for, and the overlay keeps the one it has.
    if (const auto overlay = modal(); overlay && !std::isnan(_modalAlpha))
        overlay->setAlpha(_modalAlpha);
}

void PopupBase::animateIn()
{
    const auto finish = [this] {
        // Touch is set before the hook runs, so an override of `onAnimateInComplete()` can still
        // change it.
        setTouchable(_isTouchableOnAnimateInComplete);
        onAnimateInComplete();
    };
    setAlpha(0);
    _fadeIn = mainScheduler().tween(*this, POP_UP_FADE_TIME,
                                    {.alpha = 1, .delay = POP_UP_FADE_DELAY, .onComplete = {*this, finish}});
}

void PopupBase::close(Callback<> callback)
{
    // The callback of the ignored call is dropped with it.
    if (_isClosing)
        return;
    // Set before `onClose()`, so that a `close()` from within an override returns at once.
    _isClosing = true;
    onClose();
    setEnabled(false);
    // A popup may be closed while it still fades in. That tween would pull the alpha back towards
    // 1 and turn touch on at its end.
    if (_fadeIn)
        _fadeIn->dispose();

    // It swells and shrinks about its centre.
    const Point center = transform().apply(localBounds().center());
    // The centre was taken in the parent's coordinates before the pivot moves. Putting the new
    // pivot there keeps the popup where it was.
    alignPivot();
    setPosition(center);

    // Scale and alpha are captured by value now, before the tweens below change them.
    const auto finish = [this, callback, scale = scaleX(), alpha = alpha()] {
        setEnabled(true);
        setAlpha(alpha);
        setScale(scale);
        // Should the callback throw, the popup stays, and must not be stuck.
        _isClosing = false;
        // The manager still has the popup while the callback runs, so a popup opened by the
        // callback arrives before this one is removed.
        callback();
        PopUpManager::instance().removePopUp(*this, true);
    };
    // The swell is relative and the shrink is absolute: a popup at scale 0.8 swells to 0.96 and
    // then shrinks to 0.3.
    mainScheduler().tween(*this, POP_UP_SWELL_TIME, {.scale = POP_UP_SWELL_SCALE * scaleX()});
    mainScheduler().tween(*this, POP_UP_FADE_TIME,
                          {.scale = POP_UP_SHRINK_SCALE,
                           .alpha = 0,
                           .delay = POP_UP_SHRINK_DELAY,
                           .easing = Easing::EaseOut,
                           .onComplete = {*this, finish}});
}

} // namespace tarrowind
