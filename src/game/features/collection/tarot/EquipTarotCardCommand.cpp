/*
 * Equips the requested tarot card between the audit's two validation steps, whose order around the
 * change matters, then sends the audit unless the profile refused.
 */
#include "game/features/collection/tarot/EquipTarotCardCommand.h"

#include "game/model/audits/CardAudits.h"
#include "game/model/cards/TarotCard.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/rpc/RequestManager.h"

namespace tarrowind {

void EquipTarotCardCommand::execute()
{
    const auto& id = _event->tarotCardID;
    auto& profile = signedInProfile();

    EquipTarotAuditCommand audit(id);
    audit.validationBefore();
    profile.setTarotCard(id);
    audit.validationAfter();

    const auto& equipped = profile.equippedTarotCard();
    // No id means putting the card away, which never counts as refused. With an id, the profile
    // must now hold that very card.
    const bool refused = id && !(equipped && equipped->id() == *id);
    if (!refused)
        RequestManager::instance().sendAuditChange(audit);
}

} // namespace tarrowind
