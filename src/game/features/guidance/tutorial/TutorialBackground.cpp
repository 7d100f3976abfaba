#include "game/features/guidance/tutorial/TutorialBackground.h"

#include "base/Numbers.h"
#include "engine/animation/Scheduler.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "game/utils/DeviceHelper.h"

namespace tarrowind {

TutorialBackground::TutorialBackground(bool blockTouches) : SpriteBase(true)
{
    _full = addChild(make<Quad>(DeviceHelper::gameWidth(), DeviceHelper::gameHeight(), COLOR));
    _full->setTouchable(blockTouches);
    _panels = addChild(make<Container>());
}

void TutorialBackground::onAddedToStage()
{
    setAlpha(MIN_ALPHA);
    fadeInAndRelease();
}

void TutorialBackground::fadeInAndRelease()
{
    setStageTouchable(false);
    mainScheduler().tween(*this, FADE_TIME,
                          {.alpha = ALPHA, .onComplete = {*this, [this] { setStageTouchable(true); }}});
}

void TutorialBackground::update(const Rect& focusRect)
{
    mainScheduler().removeTweens(*this);
    if (alpha() != MIN_ALPHA) {
        setStageTouchable(false);
        mainScheduler().tween(*this, FADE_TIME,
                              {.alpha = MIN_ALPHA, .onComplete = {*this, [this, focusRect] { showFocus(focusRect); }}});
    } else {
        showFocus(focusRect);
    }
}

void TutorialBackground::showFocus(const Rect& focusRect)
{
    const double width = DeviceHelper::gameWidth();
    const double height = DeviceHelper::gameHeight();
    // Whole pixels, cut at the edges so that neighbours meet: the dim's opacity applies to each panel, so an overlap
    // would draw a darker line and a gap a lighter one.
    const auto panel = [this](double left, double top, double right, double bottom) {
        const int panelWidth = toInt(right) - toInt(left);
        const int panelHeight = toInt(bottom) - toInt(top);
        if (panelWidth <= 0 || panelHeight <= 0)
            return;
        const auto quad = _panels->addChild(make<Quad>(panelWidth, panelHeight, COLOR));
        quad->setPosition(toInt(left), toInt(top));
    };

    // The full quad stays, unseen, to take the touches of a blocking dim.
    _full->setAlpha(0);
    _panels->removeChildren(true);
    // The top panel reaches one row into the rectangle, and the sides start below it.
    const double sidesTop = focusRect.y > 0 ? focusRect.y + 1 : focusRect.y;
    if (focusRect.y > 0)
        panel(0, 0, width, sidesTop);
    if (focusRect.bottom() < height)
        panel(0, focusRect.bottom(), width, height);
    if (focusRect.x > 0)
        panel(0, sidesTop, focusRect.x, focusRect.bottom());
    if (focusRect.right() < width)
        panel(focusRect.right(), sidesTop, width, focusRect.bottom());
    fadeInAndRelease();
}

void TutorialBackground::setStageTouchable(bool touchable) const
{
    if (stage())
        stage()->setTouchable(touchable);
}

void TutorialBackground::onDispose()
{
    mainScheduler().removeTweens(*this);
    SpriteBase::onDispose();
}

} // namespace tarrowind
