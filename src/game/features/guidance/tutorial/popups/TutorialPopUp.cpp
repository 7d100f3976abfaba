/*
 * Holds what the tutorial popups share: their creation by kind, the tap that completes them, the
 * floating motion and the cleanup. While the popup is on the stage, it listens to the stage's
 * touches and passes them to onTouched, which subclasses may replace. Both a tap and a confirm
 * button end in closeAndComplete, which announces the completion once and then closes.
 */
#include "game/features/guidance/tutorial/popups/TutorialPopUp.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Stage.h"
#include "engine/display/Touch.h"
#include "game/features/guidance/tutorial/popups/BattleBasicsTutorial.h"
#include "game/features/guidance/tutorial/popups/SkillAttackTutorial.h"
#include "game/features/guidance/tutorial/popups/TapAnywhereTutorials.h"
#include "game/utils/DeviceHelper.h"

namespace tarrowind {

std::shared_ptr<TutorialPopUp> TutorialPopUp::create(TutorialPopUpKind kind)
{
    switch (kind) {
    case TutorialPopUpKind::CallToArms: return make<CallToArmsTutorial>();
    case TutorialPopUpKind::ForcedEnchant: return make<ForcedEnchantTutorial>();
    case TutorialPopUpKind::Enchant: return make<EnchantTutorial>();
    case TutorialPopUpKind::PvP: return make<PVPTutorial>();
    case TutorialPopUpKind::BattleBasics: return make<BattleBasicsTutorial>();
    case TutorialPopUpKind::SkillAttack: return make<SkillAttackTutorial>();
    }
    return nullptr;
}

TutorialPopUp::TutorialPopUp() : PopupBase(DeviceHelper::gameWidth(), DeviceHelper::gameHeight()) {}

void TutorialPopUp::onAddedToStage()
{
    PopupBase::onAddedToStage();
    stage()->addEventListener(TouchEvent::TOUCH, *this, &TutorialPopUp::onTouched);
    // The listener sits on the stage, not on the popup, so it has to be taken off when the popup
    // leaves.
    addEventListenerOnce(Event::REMOVED_FROM_STAGE, *this, [this] {
        if (stage())
            stage()->removeEventListener(TouchEvent::TOUCH, *this);
    });
}

void TutorialPopUp::onCreationComplete()
{
    setModalAlpha(0.7);
}

void TutorialPopUp::onTouched(const TouchEvent& event)
{
    if (!touchable() || isClosing())
        return;
    const auto overlay = modal();
    // Completes when the finger lifts, not when it presses, on the popup or on the overlay, if
    // there is one.
    if (event.getTouch(*this, TouchPhase::Ended) || (overlay && event.getTouch(*overlay, TouchPhase::Ended)))
        closeAndComplete();
}

void TutorialPopUp::closeAndComplete()
{
    // The flag is set before the event goes out, so a listener that calls this again returns here,
    // and the event is sent once.
    if (std::exchange(_hasCompleted, true))
        return;
    dispatchEvent(Event(TUTORIAL_POPUP_COMPLETE));
    close();
}

// An element at y 100 moves to 107 and back to 100, where the next round reads its start again, so
// it does not drift. The callbacks hold the element by reference: it should be a direct child of
// the popup, because onDispose stops the tweens of direct children.
void TutorialPopUp::startVerticalAnimation(DisplayObject& element, Object& owner)
{
    constexpr double DISTANCE = 7;
    constexpr double HALF_PERIOD = 1.5;
    const double startY = element.y();
    // Each half starts the next, so that the float goes on until the popup is disposed.
    mainScheduler().tween(element, HALF_PERIOD,
                          {.y = startY + DISTANCE,
                           .easing = Easing::EaseInOut,
                           .onComplete = {owner, [&element, &owner, startY] {
                                              mainScheduler().tween(element, HALF_PERIOD,
                                                                    {.y = startY,
                                                                     .easing = Easing::EaseInOut,
                                                                     .onComplete = {owner, [&element, &owner] {
                                                                                        startVerticalAnimation(element,
                                                                                                               owner);
                                                                                    }}});
                                          }}});
}

void TutorialPopUp::onDispose()
{
    // Ends the float and any fades before the children go, as a running tween would still work on
    // them.
    for (const auto& child : children())
        mainScheduler().removeTweens(*child);
    // The object was handed in from outside, so it is taken out of the children before the base
    // disposes of the popup.
    if (_objectToShow && _objectToShow->parent() == this)
        removeChild(*_objectToShow);
    _objectToShow = nullptr;
    _step.reset();
    if (const auto overlay = modal())
        overlay->setTouchable(false);
    PopupBase::onDispose();
}

} // namespace tarrowind
