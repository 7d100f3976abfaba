/*
 * Fades and slides one portrait, working in the coordinates of an inner container that is mirrored
 * for the right side.
 */
#include "game/dialogue/DialogueSpeaker.h"

#include "engine/animation/Scheduler.h"
#include "game/model/Dialogue.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/controls/CustomImageLoader.h"

namespace tarrowind {

DialogueSpeaker::DialogueSpeaker(bool isOnTheRight) : _side(addChild(make<Container>()))
{
    setTouchable(false);
    setAlpha(0);
    if (isOnTheRight) {
        _side->setScaleX(-1);
        // Mirroring puts the content between -306 and 0, so a shift by the width brings it back to
        // 0 to 306.
        _side->setX(SIZE.width);
    }
}

void DialogueSpeaker::setSpeakerData(const DialogueActorDescriptor& line)
{
    if (_portrait && line.actorName == _actorName)
        return;
    _side->removeChildren(true);
    _portrait = _side->addChild(make<CustomImageLoader>(DynamicAssets::getDialogCharacterImagePath(line.graphicID())));
    _actorName = line.actorName;
    // When the actor changes on a side that is already enabled, setIsEnabled returns early, so the
    // new portrait has to fade in from here.
    if (!mainScheduler().containsTweens(*this)) {
        setAlpha(0);
        fadeTo(1);
    }
}

void DialogueSpeaker::setIsEnabled(bool enabled)
{
    constexpr double SLIDE_TIME = 0.1;
    if (enabled == _isEnabled)
        return;
    _isEnabled = enabled;
    fadeTo(enabled ? 1 : 0);
    if (_portrait) {
        mainScheduler().removeTweens(*_portrait);
        // Minus the width moves it out to the left, which the mirrored container turns into right.
        mainScheduler().tween(*_portrait, SLIDE_TIME, {.x = enabled ? 0 : -SIZE.width});
    }
}

void DialogueSpeaker::fadeTo(double alpha)
{
    mainScheduler().removeTweens(*this);
    mainScheduler().tween(*this, FADE_TIME, {.alpha = alpha});
}

} // namespace tarrowind
