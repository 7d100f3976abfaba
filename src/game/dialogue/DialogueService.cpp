/*
 * Filters the content's dialogues by trigger, place and layer, and drops the match if the player's
 * cookies mark it as seen. The outcome is stored first and announced second, so a listener that
 * asks for the current dialogue gets the new state. A dialogue stays active until dialogueFinished
 * writes its cookie or another check replaces it.
 */
#include "game/dialogue/DialogueService.h"

#include "game/core/Debug.h"
#include "game/events/DialogueEvent.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"

#include <utility>

namespace tarrowind {

bool DialogueService::checkForDialogue(const DialogueCheckData& check)
{
    const auto* const chosen = select(check);
    if (!chosen) {
        _dialogue = nullptr;
        dispatch(DialogueEvent(DialogueEvent::NO_DIALOGUE));
        return false;
    }
    _dialogue = std::make_shared<Dialogue>(*chosen);
    dispatch(DialogueEvent(DialogueEvent::ACTIVATE_DIALOGUE, _dialogue));
    return true;
}

void DialogueService::dialogueFinished()
{
    // Emptying the member first makes a second call do nothing, and the cookie is written when no
    // dialogue is active any more.
    if (const auto finished = std::exchange(_dialogue, nullptr))
        signedInPlayer().setCookie(seenMarkOf(finished->dialogData()), finished->dialogData().dialogId);
}

const proto::DialogsTO* DialogueService::select(const DialogueCheckData& check) const
{
    auto candidates = GameContent::instance().getDialogDataByTriggerType(check.triggerType);
    std::erase_if(candidates, [&](const auto* dialog) { return !matches(*dialog, check); });
    if (candidates.empty())
        return nullptr;
    if (candidates.size() > 1) {
        Debug::logWarning(
            "There was more than one dialog for this combination, there should only be one dialog for any "
            "given combination at the moment",
            Debug::CHANNEL_DIALOGUE);
    }
    // Only the first match is tested and offered; the warning above does not stop it from playing.
    const bool isSeen = signedInPlayer().playerTokens().getCookie(seenMarkOf(*candidates.front())).has_value();
    return isSeen ? nullptr : candidates.front();
}

bool DialogueService::matches(const proto::DialogsTO& dialog, const DialogueCheckData& check) const
{
    using Trigger = proto::DialogTiggerTypeTO;
    const bool isHere = !dialog.locationId.empty() && dialog.locationId == check.locationId;
    // The argument decides only for a dialogue that names no layer. One set to layer 2 needs
    // layerNumber 2, while one without a layer plays on entering layer 0 or -1, or at the end of
    // the last layer.
    const auto isOnItsLayer = [&](bool otherwise) {
        return dialog.dialogTriggerLayer ? *dialog.dialogTriggerLayer == check.layerNumber : otherwise;
    };

    switch (check.triggerType) {
    case Trigger::EnterLayer: return isHere && isOnItsLayer(check.layerNumber == 0 || check.layerNumber == -1);
    case Trigger::EndLayer:
    case Trigger::Defeated: return isHere && isOnItsLayer(check.isLastLayer);
    case Trigger::LocationUnlock: return isHere;
    }
    // A trigger without a case above matches whatever the location and layer.
    return true;
}

} // namespace tarrowind
