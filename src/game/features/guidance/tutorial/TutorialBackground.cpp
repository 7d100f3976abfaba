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
    const auto panel = [this](double x, double y, double w, double h) {
        const auto quad = _panels->addChild(make<Quad>(toInt(w), toInt(h), COLOR));
        quad->setPosition(toInt(x), toInt(y));
    };

    // The full quad stays, unseen, to take the touches of a blocking dim.
    _full->setAlpha(0);
    _panels->removeChildren(true);
    if (focusRect.y > 0)
        panel(0, 0, width, focusRect.y + 1);
    if (focusRect.bottom() < height)
        panel(0, focusRect.bottom(), width, height - focusRect.bottom());
    if (focusRect.x > 0)
        panel(0, focusRect.y, focusRect.x, focusRect.height);
    if (focusRect.right() < width)
        panel(focusRect.right(), focusRect.y, width - focusRect.right(), focusRect.height);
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
