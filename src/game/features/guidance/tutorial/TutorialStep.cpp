/*
 * Builds one tutorial step when it reaches the stage, either as a popup or as a dim with its
 * focus, text, object and border, and watches for its end. A tap, the dialogue, the popup or the
 * step's complete event all lead to completeByItself, which sends the step's actions and then
 * stepComplete. The skip button takes another way out, through a question to skipSignal. The owner
 * disposes the step, and onDispose undoes what reaches beyond it: the paused clock, the lent
 * object, the stage listener and the popup.
 */
#include "game/features/guidance/tutorial/TutorialStep.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/display/Stage.h"
#include "engine/display/Touch.h"
#include "engine/ui/controls/Button.h"
#include "game/core/Debug.h"
#include "game/events/TutorialEvents.h"
#include "game/features/guidance/tutorial/TapAnywhereToContinueLabel.h"
#include "game/features/guidance/tutorial/TutorialActions.h"
#include "game/features/guidance/tutorial/TutorialBackground.h"
#include "game/features/guidance/tutorial/TutorialDialogue.h"
#include "game/features/guidance/tutorial/TutorialTextWithArrow.h"
#include "game/features/guidance/tutorial/popups/TutorialPopUp.h"
#include "game/model/content/Localization.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/popups/ConfirmWithCloseButton.h"
#include "game/utils/AnimationClockController.h"
#include "game/utils/DeviceHelper.h"

#include <algorithm>

namespace tarrowind {

namespace {

// Beside a focus near the edge of a narrow screen the text would be cut: it moves in, towards the focus, just far
// enough to stay whole all through its bob.
void keepOnScreen(DisplayObject& text, Point away)
{
    // Room for the bob is kept only on the side it moves to. On a game width of 1000, a text 300
    // wide that bobs 10 to the right may start at 690 at most, so a text at 720 moves to 690 and
    // swings out to 700.
    const double right = DeviceHelper::gameWidth() - text.width() - std::max(away.x, 0.0);
    const double bottom = DeviceHelper::gameHeight() - text.height() - std::max(away.y, 0.0);
    const double left = std::max(-away.x, 0.0);
    const double top = std::max(-away.y, 0.0);
    // A text too large for the screen keeps its place on that axis; std::clamp also requires that
    // the lower bound is not above the upper.
    if (left <= right)
        text.setX(std::clamp(text.x(), left, right));
    if (top <= bottom)
        text.setY(std::clamp(text.y(), top, bottom));
}

} // namespace

std::shared_ptr<TutorialStep> TutorialStep::createStep(const TutorialStepInfo& info, std::optional<Rect> focusRect,
                                                       std::shared_ptr<DisplayObject> objectToShow)
{
    return make<TutorialStep>(info, focusRect, std::move(objectToShow));
}

TutorialStep::TutorialStep(const TutorialStepInfo& info, std::optional<Rect> focusRect,
                           std::shared_ptr<DisplayObject> objectToShow)
    : _info(info), _focusRect(focusRect), _objectToShow(std::move(objectToShow))
{
    // Paired with the resume in onDispose under the same flag, so a step that has been constructed
    // must also be disposed, even if it was never shown.
    if (_info.pause)
        AnimationClockController::pause();
    if (!_info.completeEvent.empty())
        addEventListener(EventType<Event>(_info.completeEvent), *this, &TutorialStep::completeByItself);
}

void TutorialStep::onInitialize()
{
    // When a tap on the focus completes the step, the dialogue gets no tap label and so cannot be
    // dismissed itself.
    if (_info.dialogData)
        _dialogue = make<TutorialDialogue>(*_info.dialogData, !_info.touchToComplete);
}

void TutorialStep::onAddedToStage()
{
    if (isPopUpStep()) {
        if (_info.tutorialPopUp && _info.tutorialPopUpObject) {
            Debug::logError("TutorialStep There can only be one pop up specified for a tutorial step");
            return;
        }
        showPopUp();
    } else {
        showDim();
    }
    if (_info.canSkip())
        addSkipButton();
}

void TutorialStep::showDim()
{
    _dim = addChild(make<TutorialBackground>(_info.focusTouchFallthroughBlock));
    if (_dialogue) {
        addChild(_dialogue);
        _dialogue->addEventListenerOnce(TutorialDialogue::TRIGGERED, *this, &TutorialStep::completeByItself);
    }
    // Heard on the stage, because the focus may belong to the screen beneath this step. This
    // listener and the tap-anywhere label below each need their own flag set and the other one
    // clear.
    if (_info.touchToComplete && !_info.touchAnyWhereToComplete) {
        _isListeningToStage = true;
        stage()->addEventListener(TouchEvent::TOUCH, *this, &TutorialStep::onTouchToComplete);
    }
    if (!_dialogue && _info.touchAnyWhereToComplete && !_info.touchToComplete)
        showTapAnywhereLabel();
    // The order matters: showFocus applies the offset to the rectangle that the next two read, and
    // showObject puts the object in place before showBorder measures it and draws over it.
    showFocus();
    showObject();
    if (_info.showFlashingBounds)
        showBorder();
}

void TutorialStep::showPopUp()
{
    // A popup described in the step's data is created here; otherwise the object handed over is
    // used, provided it is a TutorialPopUp.
    _popUp = _info.tutorialPopUp ? TutorialPopUp::create(*_info.tutorialPopUp)
                                 : std::dynamic_pointer_cast<TutorialPopUp>(_info.tutorialPopUpObject);
    if (!_popUp)
        return;
    _popUp->setTutorialInfo(_info);
    _popUp->setDisplayObjectToShow(_objectToShow);
    _popUp->addEventListenerOnce(TutorialPopUp::TUTORIAL_POPUP_COMPLETE, *this, &TutorialStep::completeByItself);
    PopUpManager::instance().addPopUp(_popUp, _info.tutorialPopModal, true);
    // TutorialBackground turns the stage's touches off during its fades; a popup step has no dim
    // to turn them on again, so it does so itself.
    stage()->setTouchable(true);
}

void TutorialStep::showFocus()
{
    if (!_focusRect)
        return;
    // A reference, so the offset is stored in the member for showObject, showBorder, the tap test
    // and focusRect(). It must be applied once: x 100 with an offset of -10 gives 90, and a second
    // pass would give 80.
    auto& rect = *_focusRect;
    if (_info.boundsOffset) {
        rect.x += _info.boundsOffset->x;
        rect.y += _info.boundsOffset->y;
        rect.width += _info.boundsOffset->width;
        rect.height += _info.boundsOffset->height;
    }
    // A lent object is drawn above the dim, which then stays whole instead of getting a hole.
    if (!_objectToShow)
        _dim->update(rect);
    if (_info.textId.empty())
        return;

    const auto text = addChild(make<TutorialTextWithArrow>(_info.textPosition, _info.textId));
    const auto& side = _info.textPosition;
    Point away;
    // `away` points from the focus to the text, so the bob swings outward and returns. Any side
    // other than these three places the text on the right.
    if (side == TutorialStepRecord::TOP) {
        text->setPosition(rect.center().x - text->width() / 2, rect.y - text->height());
        away = {0, -ARROW_DISTANCE};
    } else if (side == TutorialStepRecord::BOTTOM) {
        text->setPosition(rect.center().x - text->width() / 2, rect.bottom());
        away = {0, ARROW_DISTANCE};
    } else if (side == TutorialStepRecord::LEFT) {
        text->setPosition(rect.x - text->width(), rect.center().y - text->height() / 2);
        away = {-ARROW_DISTANCE, 0};
    } else {
        text->setPosition(rect.right(), rect.center().y - text->height() / 2);
        away = {ARROW_DISTANCE, 0};
    }
    keepOnScreen(*text, away);
    // The swing's end is worked out from the position after keepOnScreen, so the text must be
    // placed first. The repeat delay comes to 0.01, so the swings follow almost without a pause.
    mainScheduler().tween(*text, ARROW_ANIMATION_TIME,
                          {.x = text->x() + away.x,
                           .y = text->y() + away.y,
                           .repeatCount = TweenOptions::ENDLESS,
                           .repeatDelay = ARROW_ANIMATION_TIME_DELAY - ARROW_ANIMATION_TIME,
                           .reverse = true});
    text->setAlpha(0);
    mainScheduler().tween(*text, FADE_TIME, {.alpha = 1, .delay = 0.1});
}

void TutorialStep::showObject()
{
    if (!_objectToShow)
        return;
    // The position is relative to the old parent, so it is turned into stage coordinates before
    // addChild changes the parent, and then into this step's own. The object thus appears where it
    // was, unless the focus is to give its position.
    const auto* parent = _objectToShow->parent();
    const Point onStage = parent ? parent->localToGlobal(_objectToShow->position()) : _objectToShow->position();
    _objectToShow->setAlpha(0);
    addChild(_objectToShow);
    if (_focusRect && _info.useFocusBoundsPosition)
        _objectToShow->setPosition(_focusRect->x, _focusRect->y);
    else
        _objectToShow->setPosition(globalToLocal(onStage));
    mainScheduler().tween(*_objectToShow, FADE_TIME, {.alpha = 1});
}

void TutorialStep::showBorder()
{
    const Rect framed = _objectToShow ? _objectToShow->boundsIn(this) : _focusRect.value_or(Rect{});
    std::shared_ptr<DisplayObject> border;
    if (_info.useRoundBorder) {
        border = addChild(EmbeddedAssets::manager().getImage("roundBorder"));
        border->setPosition(framed.center().x - border->width() / 2, framed.center().y - border->height() / 2);
    } else {
        // Half of the growth goes to each side: a frame of 100 by 40 at (50, 50) gets a border of
        // 115 by 55 at (42.5, 42.5).
        constexpr double GROWTH = 15;
        border = addChild(EmbeddedAssets::manager().getScale9Image("glowingBorder", 15, 15, 10, 10));
        border->setSize(framed.width + GROWTH, framed.height + GROWTH);
        border->setPosition(framed.x - GROWTH / 2, framed.y - GROWTH / 2);
    }
    // The border lies over the framed object and must not take the touches meant for it.
    border->setTouchable(false);
    // The focus holds the offset already, so this moves such a border a second time; the steps' offsets are
    // drawn for it.
    if (_info.boundsOffset)
        border->setPosition(border->x() + _info.boundsOffset->x, border->y() + _info.boundsOffset->y);
    mainScheduler().tween(*border, ARROW_ANIMATION_TIME,
                          {.alpha = 0.2,
                           .repeatCount = TweenOptions::ENDLESS,
                           .repeatDelay = ARROW_ANIMATION_TIME_DELAY - ARROW_ANIMATION_TIME,
                           .reverse = true});
}

void TutorialStep::showTapAnywhereLabel()
{
    // Touches stay off until the label is fully shown, a delay of 0.5 and then the fade of 0.5, so
    // that a hasty tap does not pass over the step.
    setTouchable(false);
    _label = addChild(make<TapAnywhereToContinueLabel>());
    _label->validate();
    _label->setAlpha(0);

    const double width = DeviceHelper::gameWidth();
    const double height = DeviceHelper::gameHeight();
    const double w = _label->width();
    const double h = _label->height();
    constexpr double OFFSET = TAP_ANYWHERE_LABEL_POSITION_OFFSET;
    if (const auto& alignment = _info.touchAnywhereLabelScreenAlignment) {
        const auto& across = alignment->hPosition();
        const auto& down = alignment->vPosition();
        // Any value other than left or center counts as right, and below, any other than top or
        // center as bottom. With a width of 1000 and a label of 200, x is 20, 400 or 780.
        _label->setX(across == "left" ? OFFSET : across == "center" ? (width - w) / 2 : width - (w + OFFSET));
        _label->setY(down == "top" ? OFFSET : down == "center" ? (height - h) / 2 : height - (h + OFFSET));
    } else {
        constexpr double CORNER = 10;
        _label->setPosition(width - (w + CORNER), height - (h + CORNER));
    }

    const auto listen = [this] {
        _isListeningToStage = true;
        stage()->addEventListener(TouchEvent::TOUCH, *this, &TutorialStep::onTapAnywhere);
        setTouchable(true);
    };
    mainScheduler().tween(*_label, FADE_TIME, {.alpha = 1, .delay = 0.5, .onComplete = {*this, listen}});
}

void TutorialStep::addSkipButton()
{
    _skipButton = addChild(make<Button>());
    _skipButton->setName("tutorialSkipButton");
    _skipButton->setDefaultSkin(make<CustomImageLoader>(DynamicAssets::getPersistentDynamicImagePath("button_skip")));
    _skipButton->setDownSkin(
        make<CustomImageLoader>(DynamicAssets::getPersistentDynamicImagePath("button_skip-pressed")));
    _skipButton->setLabelFactory(
        TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 24, 0x77725D));
    _skipButton->setLabel(Localization::getText("tutorialSkip"));
    _skipButton->setSize(150, 80);
    _skipButton->setPosition(20, 20);
    _skipButton->onTriggered.add(*this, &TutorialStep::askToSkip);
}

bool TutorialStep::counts(const TouchEvent& event) const
{
    return visible() && !(_skipButton && event.getTouch(*_skipButton));
}

void TutorialStep::onTouchToComplete(const TouchEvent& event)
{
    if (!counts(event))
        return;
    bool done = false;
    // A lent object is tested by what the touch hit, a bare focus by where the touch ended. With
    // neither, no tap completes the step.
    if (_objectToShow) {
        done = event.getTouch(*_objectToShow, TouchPhase::Ended) != nullptr;
    } else if (_focusRect) {
        for (const auto& touch : event.touches)
            done = done || (touch.phase == TouchPhase::Ended && _focusRect->contains(touch.position));
    }
    if (!done)
        return;
    // The listener goes first, because completeByItself can end in the disposal of this step.
    stopListeningToStage();
    AudioHelper::instance().playAudio(AudioHelper::SELECT);
    completeByItself();
}

void TutorialStep::onTapAnywhere(const TouchEvent& event)
{
    // Only the first touch of the event is looked at, and only its release counts.
    if (!counts(event) || event.touches.empty() || event.touches.front().phase != TouchPhase::Ended)
        return;
    stopListeningToStage();
    AudioHelper::instance().playAudio(AudioHelper::SELECT);
    completeByItself();
}

void TutorialStep::stopListeningToStage()
{
    // The flag is cleared before anything else, so the later call from onDispose does nothing
    // after a tap has already stopped the listening.
    if (std::exchange(_isListeningToStage, false) && stage())
        stage()->removeEventListener(TouchEvent::TOUCH, *this);
}

void TutorialStep::completeByItself()
{
    // Several triggers can arrive for one step, such as its complete event and a tap; only the
    // first sends the actions and the signal.
    if (std::exchange(_hasCompleted, true))
        return;
    if (_popUp)
        _popUp->removeEventListener(TutorialPopUp::TUTORIAL_POPUP_COMPLETE, *this);
    // The actions go out before stepComplete, while the step still exists to dispatch them.
    for (const auto action : _info.actionEvents)
        dispatchEvent(TutorialActionEvent(makeTutorialActionEvent(action)));
    // The running tutorial disposes the step now.
    stepComplete.dispatch(_info.id);
}

void TutorialStep::askToSkip()
{
    // Hiding the step also makes counts() refuse touches, so a tap on the question is not taken
    // for one that completes the step.
    setVisible(false);
    const auto question = PopUpManager::instance().addPopUp(make<ConfirmWithCloseButton>(
        Callback<>{*this, [this] { confirmSkip(); }}, Localization::getText("skipConfirmText")));
    // Closed either way; a confirmed skip has disposed the step by then.
    question->addEventListener(PopupBase::POP_UP_CLOSE, *this, [this] { setVisible(true); });
}

void TutorialStep::confirmSkip()
{
    // A popup step closes its popup before the signal, since the signal leads to this step's
    // disposal; one already closing is left to finish.
    if (_popUp && !_popUp->isClosing())
        _popUp->close();
    skipSignal.dispatch();
}

void TutorialStep::onDispose()
{
    if (_info.pause)
        AnimationClockController::resume();
    // The text and border tweens repeat endlessly and would not stop by themselves.
    for (const auto& child : children())
        mainScheduler().removeTweens(*child);
    // The object is only lent, so it is made opaque again and detached before the base class's
    // dispose. If another parent has taken it meanwhile, it is left alone. The step does not put
    // it back under its old parent.
    if (_objectToShow && _objectToShow->parent() == this) {
        mainScheduler().removeTweens(*_objectToShow);
        _objectToShow->setAlpha(1);
        removeChild(*_objectToShow);
    }
    _objectToShow = nullptr;
    stopListeningToStage();
    // A tutorial that is taken away in the middle of a popup step takes the popup with it.
    if (_popUp && _popUp->stage() && !_popUp->isClosing() && PopUpManager::instance().isPopUp(*_popUp))
        PopUpManager::instance().removePopUp(*_popUp, true);
    _popUp = nullptr;
    if (_dim)
        _dim->removeFromParent(true);
    _dim = nullptr;
    TutorialStepView::onDispose();
}

} // namespace tarrowind
