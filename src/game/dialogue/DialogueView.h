#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

class Dialogue;
class DialoguePanel;
class DialogueSpeaker;
struct DialogueActorDescriptor;

/// The overlay that plays story dialogues. A tap on its panel completes the line being typed, or starts the next.
class DialogueView final : public SpriteBase {
public:
    static constexpr EventType<Event> DIALOGUE_FINISHED{"DialogOverlay.DIALOG_FINISHED"};

    DialogueView();

    void showDialogue(std::shared_ptr<const Dialogue> dialogue);
    /// Ends the conversation at once, if one is playing.
    void dialogueSkip();
    /// Removes the view itself, and announces nothing.
    void removeDialog();

protected:
    /// It stays hidden until there is a dialogue.
    void onAddedToStage() override {}

private:
    static constexpr char HIDDEN_NAME[] = "?????";
    static constexpr double FADE_TIME = 0.2;

    static std::string nameOf(const DialogueActorDescriptor& line);

    void buildContent();
    std::shared_ptr<DialogueSpeaker> addSpeaker(bool isOnTheRight);
    void advance();
    void showPortrait(const DialogueActorDescriptor& line);
    void endConversation();

    /// Null while none is playing.
    std::shared_ptr<const Dialogue> _dialogue;
    std::size_t _nextLine = 0;

    std::shared_ptr<DialoguePanel> _panel;
    std::shared_ptr<DialogueSpeaker> _leftSpeaker;
    std::shared_ptr<DialogueSpeaker> _rightSpeaker;
};

} // namespace tarrowind
