#pragma once

#include "engine/context/Actor.h"
#include "game/model/Dialogue.h"

namespace tarrowind {

/// A moment at which a dialogue may be due.
struct DialogueCheckData {
    proto::DialogTiggerTypeTO triggerType;
    std::string locationId{};
    int layerNumber = 0;
    /// Whether the battle stands on its last layer, for the triggers at a battle's end.
    bool isLastLayer = false;
};

/// Picks the story dialogue for a moment, and sees to it that a player gets each only once.
class DialogueService final : public Actor {
public:
    /// Announces the dialogue that is due, or that there is none. Tells whether one plays.
    bool checkForDialogue(const DialogueCheckData& check);
    /// Marks the current dialogue as seen.
    void dialogueFinished();

    bool hasActiveDialogue() const { return _dialogue != nullptr; }
    /// Null between dialogues.
    const std::shared_ptr<const Dialogue>& dialogue() const { return _dialogue; }

private:
    static std::string seenMarkOf(const proto::DialogsTO& dialog) { return "DIALOGUE_" + dialog.dialogId; }

    const proto::DialogsTO* select(const DialogueCheckData& check) const;
    bool matches(const proto::DialogsTO& dialog, const DialogueCheckData& check) const;

    std::shared_ptr<const Dialogue> _dialogue;
};

} // namespace tarrowind
