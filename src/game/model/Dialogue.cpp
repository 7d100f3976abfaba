/*
 * Turns a dialogue of the content into lines ready to be played: each is given its localized text
 * when built, then all are put in speaking order.
 */
#include "game/model/Dialogue.h"

#include "base/Unicode.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "proto/Cards.h"

#include <algorithm>

namespace tarrowind {

// textLength is counted from text, so text must stay declared before it in the struct.
DialogueActorDescriptor::DialogueActorDescriptor(const proto::DialogTO& line)
    : actorIndex(line.sequenceIndex), actorName(line.actorName.value_or("")), actorPosition(line.position),
      text(Localization::getDialogueText(line.textId)), textLength(characterCount(text)), showName(line.showName)
{
}

const proto::Text& DialogueActorDescriptor::graphicID() const
{
    return GameContent::instance().getCard(actorName).graphicId;
}

Dialogue::Dialogue(const proto::DialogsTO& dialogData) : _dialogData(GameContent::instance().hold(dialogData))
{
    for (const auto& line : dialogData.dialogs)
        _dialogActors.emplace_back(line);
    // Stable, so lines that share an index keep the content's order.
    std::ranges::stable_sort(_dialogActors, {}, &DialogueActorDescriptor::actorIndex);
}

} // namespace tarrowind
