/*
 * Plays a conversation line by line over a panel and two portraits that are built anew for each
 * dialogue. showDialogue fades the view in and then calls advance, which from there on is driven
 * by taps. When the lines run out or the player skips, endConversation announces the end and fades
 * the view out. The _dialogue pointer doubles as the running flag: while it is null, taps and
 * skips do nothing.
 */
#include "game/dialogue/DialogueView.h"

#include "engine/animation/Scheduler.h"
#include "game/core/Debug.h"
#include "game/dialogue/DialogTextBox.h"
#include "game/dialogue/DialoguePanel.h"
#include "game/dialogue/DialogueSpeaker.h"
#include "game/model/Dialogue.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/utils/DeviceHelper.h"
#include "proto/Cards.h"

namespace tarrowind {

DialogueView::DialogueView() : SpriteBase(false)
{
    setVisible(false);
    setAlpha(0);
}

void DialogueView::showDialogue(std::shared_ptr<const Dialogue> dialogue)
{
    Debug::log("OMG WE HAVE A CONVO!!!111", Debug::CHANNEL_DIALOGUE);
    AudioHelper::instance().audioDuckingStart(1, 0.4);
    _dialogue = std::move(dialogue);
    _nextLine = 0;

    // The last conversation may still be fading out.
    mainScheduler().removeTweens(*this);
    // An old fade-out left running would finish with its clear step and drop the panel built here.
    buildContent();
    setVisible(true);
    // Taps must wait for the fade-in, as its completion shows the first line.
    setTouchable(false);
    const auto begin = [this] {
        setTouchable(true);
        advance();
    };
    mainScheduler().tween(*this, FADE_TIME, {.alpha = 1, .delay = 0.1, .onComplete = {*this, begin}});
}

void DialogueView::buildContent()
{
    removeChildren(true);
    _panel = addChild(make<DialoguePanel>());
    _panel->setY(DeviceHelper::gameHeight() - DialoguePanel::HEIGHT);
    _panel->tapped.add(*this, [this] {
        AudioHelper::instance().playAudio(AudioHelper::SELECT);
        advance();
    });
    _leftSpeaker = addSpeaker(false);
    _rightSpeaker = addSpeaker(true);
}

std::shared_ptr<DialogueSpeaker> DialogueView::addSpeaker(bool isOnTheRight)
{
    auto speaker = addChild(make<DialogueSpeaker>(isOnTheRight));
    speaker->setScale(DeviceHelper::isTablet() ? 0.8 : 1);
    // The pivot is the outer bottom corner, so a portrait scaled to 0.8 still sits in the corner
    // of the screen.
    speaker->setPivot(isOnTheRight ? DialogueSpeaker::SIZE.width : 0, DialogueSpeaker::SIZE.height);
    speaker->setPosition(isOnTheRight ? DeviceHelper::gameWidth() : 0, DeviceHelper::gameHeight());
    return speaker;
}

void DialogueView::advance()
{
    if (!_dialogue)
        return;
    auto& textBox = _panel->textBox();
    // A tap during typing only completes the line; the next one moves on. With two lines, the
    // start types the first, and four taps complete it, type the second, complete that and end the
    // conversation. A dialogue without lines ends at the first call.
    if (textBox.isTyping()) {
        textBox.showWholeLine();
    } else if (_nextLine < _dialogue->dialogActors().size()) {
        const auto& line = _dialogue->dialogActors()[_nextLine++];
        textBox.type(line.text);
        _panel->setSpeakerName(nameOf(line));
        showPortrait(line);
    } else {
        endConversation();
    }
}

std::string DialogueView::nameOf(const DialogueActorDescriptor& line)
{
    // An empty name makes the panel hide its name row.
    if (line.actorName.empty())
        return {};
    return line.showName ? Localization::getText(GameContent::instance().getCard(line.actorName).name) : HIDDEN_NAME;
}

void DialogueView::showPortrait(const DialogueActorDescriptor& line)
{
    const auto update = [&line](DialogueSpeaker& speaker, proto::ActorDialogPositionTO side) {
        // A line has one position, so at most one side speaks, and a line without an actor sends
        // both portraits away.
        const bool speaks = !line.actorName.empty() && line.actorPosition == side;
        // Comes before setIsEnabled, which can only slide a portrait that already exists.
        if (speaks)
            speaker.setSpeakerData(line);
        speaker.setIsEnabled(speaks);
    };
    update(*_leftSpeaker, proto::ActorDialogPositionTO::Left);
    update(*_rightSpeaker, proto::ActorDialogPositionTO::Right);
}

void DialogueView::dialogueSkip()
{
    if (!_dialogue)
        return;
    // Stops the typing timer, so the text does not go on growing during the fade-out.
    _panel->textBox().showWholeLine();
    endConversation();
}

void DialogueView::endConversation()
{
    AudioHelper::instance().audioDuckingEnd(1);
    Debug::log("End of convo", Debug::CHANNEL_DIALOGUE);
    // Cleared before the event goes out, so a second tap or skip cannot end the same conversation
    // twice.
    _dialogue = nullptr;

    setTouchable(false);
    const auto clear = [this] {
        setVisible(false);
        removeChildren(true);
        _panel = nullptr;
        _leftSpeaker = _rightSpeaker = nullptr;
    };
    // Also cancels a fade-in cut short by a skip, whose completion would make the view touchable
    // again.
    mainScheduler().removeTweens(*this);
    mainScheduler().tween(*this, FADE_TIME, {.alpha = 0, .onComplete = {*this, clear}});
    // Sent last and without waiting for the fade: a listener may call showDialogue right here, and
    // its fade-in then replaces this fade-out.
    dispatchEvent(Event(DIALOGUE_FINISHED));
}

void DialogueView::removeDialog()
{
    // Leaves at once, with neither a fade nor DIALOGUE_FINISHED.
    AudioHelper::instance().audioDuckingEnd(0);
    _dialogue = nullptr;
    removeFromParent(true);
}

} // namespace tarrowind
