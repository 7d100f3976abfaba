/*
 * Runs a view's lifecycle hooks and its fades. The constructor subscribes to two one-time events,
 * the first of which starts the fade in. `showContent()` and `hideContent()` both go through
 * `startFade()`, which replaces a fade in the other direction, and `finishFade()` settles touch
 * and visibility before it calls the hook. `_fade` holds the direction under way and is `None` at
 * rest.
 */
#include "game/ui/SpriteBase.h"

#include "engine/animation/Scheduler.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/core/GameMonitor.h"
#include "game/utils/DeviceHelper.h"

#include <cmath>

namespace tarrowind {

SpriteBase::SpriteBase(bool touchable, double width, double height)
{
    setTouchable(touchable);
    setWidthAndHeight(width, height);
    addEventListenerOnce(Event::ADDED_TO_STAGE, *this, [this] { onAddedToStage(); });
    creationComplete.addOnce(*this, [this] { onCreationComplete(); });
}

void SpriteBase::setWidthAndHeight(double width, double height)
{
    // NaN has to be tested first, since it fails every comparison and would otherwise count as
    // "leave to the content".
    if (std::isnan(height))
        setHeight(DeviceHelper::gameHeight());
    else if (height > 0)
        setHeight(height);

    if (std::isnan(width))
        setWidth(DeviceHelper::gameWidth());
    else if (width > 0)
        setWidth(width);
}

void SpriteBase::initialize()
{
    onInitialize();
    LayoutGroup::initialize();
}

void SpriteBase::onAddedToStage()
{
    showContent();
}

void SpriteBase::draw()
{
    setUpLayout();
    LayoutGroup::draw();
}

void SpriteBase::onDispose()
{
    // The fade would have released the lock, and may be the only one that was going to.
    if (_fade != Fade::None)
        GameMonitor::isSwitchingGameMenuScene() = false;
    // Has to follow the check above, because it resets `_fade` to `None`.
    cancelFade();

    LayoutGroup::onDispose();
    removeChildren();
}

void SpriteBase::hideContent()
{
    const bool isHidden = !visible() && alpha() == 0;
    if (!isHidden || _fade == Fade::In)
        startFade(Fade::Out);
}

void SpriteBase::showContent()
{
    // A fade out that has only just begun still has the view visible at alpha 1. It looks shown,
    // so the direction is checked too, or the view would go on to vanish.
    const bool isShown = visible() && alpha() == 1;
    if (!isShown || _fade == Fade::Out) {
        setVisible(true);
        startFade(Fade::In);
    }
}

void SpriteBase::startFade(Fade fade)
{
    // Touch goes off before the early return. A repeated call in the same direction then leaves
    // the running tween alone and doesn't begin its delay again.
    setTouchable(false);
    if (fade == _fade && mainScheduler().containsTweens(*this))
        return;

    cancelFade();
    _fade = fade;
    // A fade in ends after 0.1 + 0.2 = 0.3 seconds, a fade out after 0.2.
    _fadeTween = mainScheduler().tween(*this, TRANSITION_TIME,
                                       {.alpha = fade == Fade::In ? 1 : 0,
                                        .delay = fade == Fade::In ? FADE_IN_DELAY : 0,
                                        .onComplete = {*this, &SpriteBase::finishFade}});
}

void SpriteBase::finishFade()
{
    const bool isShown = _fade == Fade::In;
    // The state is cleared before the hooks run, so a hook can start the next fade without finding
    // this one still under way.
    _fade = Fade::None;
    _fadeTween = nullptr;
    GameMonitor::isSwitchingGameMenuScene() = false;

    if (isShown) {
        setTouchable(true);
        onShowContent();
    } else {
        setVisible(false);
        onHideContent();
    }
}

void SpriteBase::cancelFade()
{
    if (_fadeTween)
        std::exchange(_fadeTween, nullptr)->dispose();
    // Touch and the switch lock are left as they are; `finishFade()` won't run for the cancelled
    // tween.
    _fade = Fade::None;
}

void SpriteBase::scaleAllElements(double amount)
{
    // The amount is subtracted, not multiplied: 0.1 takes children at 1 and 0.5 to 0.9 and 0.4.
    for (const auto& child : children())
        child->setScale(child->scaleY() - amount);
    invalidate();
}

std::shared_ptr<Label> SpriteBase::createLabel(TextRendererFactory factory, Container* parent, BlendMode blendMode)
{
    auto label = make<Label>(std::move(factory));
    label->setWordWrap(true);
    label->setBlendMode(blendMode);
    return (parent ? parent : this)->addChild(std::move(label));
}

std::shared_ptr<Button> SpriteBase::createButtonWithStyle(std::string_view styleName, BlendMode blendMode)
{
    auto button = make<Button>();
    button->addStyleName(std::string(styleName));
    button->setBlendMode(blendMode);
    return button;
}

void SpriteBase::setIsEnabled(const std::shared_ptr<Control>& control, bool enabled,
                              std::shared_ptr<Filter> disabledFilter, std::shared_ptr<Filter> enabledFilter)
{
    // Filters change only together with the state, so passing a different filter for the current
    // state has no effect.
    if (!control || control->isEnabled() == enabled)
        return;
    control->setFilter(enabled ? std::move(enabledFilter) : std::move(disabledFilter));
    control->setEnabled(enabled);
}

} // namespace tarrowind
