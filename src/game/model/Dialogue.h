#pragma once

#include "game/model/content/ContentPtr.h"
#include "proto/Dialogs.h"

#include <optional>
#include <string>
#include <vector>

namespace tarrowind {

/// One line of a dialogue, in the language that the player had when it was chosen.
struct DialogueActorDescriptor {
    explicit DialogueActorDescriptor(const proto::DialogTO& line);

    /// Throws unless the line has a speaker that the content knows.
    const proto::Text& graphicID() const;

    int actorIndex;
    /// The speaker's card template; empty for narration.
    std::string actorName;
    std::optional<proto::ActorDialogPositionTO> actorPosition;
    std::string text;
    /// In characters.
    std::size_t textLength;
    bool showName;
};

/// A story dialogue that is to be played.
class Dialogue {
public:
    /// An entry of the content, whose edition it keeps.
    explicit Dialogue(const proto::DialogsTO& dialogData);

    const proto::DialogsTO& dialogData() const { return *_dialogData; }
    /// In the order in which they are spoken.
    const std::vector<DialogueActorDescriptor>& dialogActors() const { return _dialogActors; }

private:
    ContentPtr<proto::DialogsTO> _dialogData;
    std::vector<DialogueActorDescriptor> _dialogActors;
};

} // namespace tarrowind
