/*
 * Puts a speaker's portrait and text panel over an invisible quad of the game area's size, plus a
 * tap label if asked. onInitialize builds the children; onAddedToStage fades the label in, and
 * taps are connected only when that fade completes. Stage touches and the panel's own tap signal
 * both end in dismiss, which fades the parts out and then dispatches TRIGGERED. Without the label
 * no tap is listened for, so the owner decides when the line goes.
 */
#include "game/features/guidance/tutorial/TutorialDialogue.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Quad.h"
#include "engine/display/Touch.h"
#include "engine/ui/controls/Button.h"
#include "game/dialogue/DialogTextBox.h"
#include "game/dialogue/DialoguePanel.h"
#include "game/dialogue/DialogueSpeaker.h"
#include "game/features/guidance/tutorial/TapAnywhereToContinueLabel.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/utils/DeviceHelper.h"
#include "proto/Cards.h"

namespace tarrowind {

TutorialDialogue::TutorialDialogue(TutorialDialogueData dialogData, bool showTapAnywhereLabel)
    : SpriteBase(true), _dialogData(std::move(dialogData)), _showTapAnywhereLabel(showTapAnywhereLabel)
{
}

void TutorialDialogue::onInitialize()
{
    const double width = DeviceHelper::gameWidth();
    const double height = DeviceHelper::gameHeight();
    const auto& actor = GameContent::instance().getCard(_dialogData.actor());

    // Unseen, it takes the taps on the whole game area.
    _catcher = addChild(make<Quad>(width, height));
    _catcher->setAlpha(0);

    const double portraitScale = DeviceHelper::isTablet() ? 0.8 : 1;
    _portrait = addChild(make<CustomImageLoader>(DynamicAssets::getDialogCharacterImagePath(actor.graphicId)));
    _portrait->setTouchable(false);
    _portrait->setScale(portraitScale);
    // The scaled height keeps the portrait's foot on the bottom edge: a SIZE height of 500 at
    // scale 0.8 puts its top 400 above that edge.
    _portrait->setPosition(0, height - DialogueSpeaker::SIZE.height * portraitScale);

    _box = addChild(make<DialoguePanel>());
    _box->setY(height - DialoguePanel::HEIGHT);
    _box->setSpeakerName(Localization::getText(actor.name));
    _box->textBox().type(Localization::getText(_dialogData.textID()));
    _box->textBox().showWholeLine();

    if (_showTapAnywhereLabel) {
        _label = addChild(make<TapAnywhereToContinueLabel>());
        _label->validate();
        _label->setAlpha(0);
        _label->setPosition(width - LABEL_MARGIN - _label->width(), _box->y() - LABEL_MARGIN - _label->height());
    }
}

void TutorialDialogue::onAddedToStage()
{
    if (!_label)
        return;
    const auto listen = [this] {
        _isListening = true;
        addEventListener(TouchEvent::TOUCH, *this, &TutorialDialogue::onTouch);
        _box->tapped.add(*this, [this] { dismiss(); });
    };
    mainScheduler().tween(*_label, LABEL_FADE_TIME, {.alpha = 1, .delay = LABEL_DELAY, .onComplete = {*this, listen}});
}

void TutorialDialogue::onTouch(const TouchEvent& event)
{
    // The panel tells its own taps, leaving out drags of the text.
    const auto* touch = event.getTouch(*this, TouchPhase::Ended);
    if (!touch || touch->isTouching(*_box) || dynamic_cast<Button*>(touch->target.get()))
        return;
    dismiss();
}

void TutorialDialogue::dismiss()
{
    // The flag is set only once the label is shown, so _label is not null below. Clearing it lets
    // the first tap start the fade and makes a second do nothing, so TRIGGERED goes out once.
    if (!_isListening)
        return;
    _isListening = false;
    setTouchable(false);
    mainScheduler().tween(*_portrait, DISMISS_TIME, {.x = -50, .alpha = 0});
    mainScheduler().tween(*_box, DISMISS_TIME, {.alpha = 0});
    // The three fades last equally long; the event hangs on this one.
    mainScheduler().tween(*_label, DISMISS_TIME,
                          {.alpha = 0, .onComplete = {*this, [this] { dispatchEvent(Event(TRIGGERED)); }}});
}

void TutorialDialogue::onDispose()
{
    // The fades run on the children, not on this object, so each child is cleared.
    for (const auto& child : children())
        mainScheduler().removeTweens(*child);
    SpriteBase::onDispose();
}

} // namespace tarrowind
