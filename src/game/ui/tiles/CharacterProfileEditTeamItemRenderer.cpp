/*
 * Draws a team slot as a card or a blank face and passes taps on to the owner. The slot is
 * selected before `onTriggered` goes out, so listeners already find it selected.
 */
#include "game/ui/tiles/CharacterProfileEditTeamItemRenderer.h"

#include "game/ui/audio/AudioHelper.h"
#include "game/ui/tiles/CardFace.h"

namespace tarrowind {

CharacterProfileEditTeamItemRenderer::CharacterProfileEditTeamItemRenderer() : _face(addChild(make<CardFace>())) {}

void CharacterProfileEditTeamItemRenderer::commitData()
{
    // Names count from 1 and indexes from 0: index 0 is `teamSlot1`, the leader's slot.
    setName("teamSlot" + std::to_string(index() + 1));
    if (data().card)
        _face->showCard(*data().card, index() == 0);
    else
        _face->showBlank("empty-txt-thumb");
}

void CharacterProfileEditTeamItemRenderer::onTap()
{
    setSelected(true);
    AudioHelper::instance().playAudio(AudioHelper::SELECT);
    onTriggered.dispatch();
}

} // namespace tarrowind
