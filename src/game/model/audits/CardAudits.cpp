/*
 * Records what the player did with cards, enchant materials and tarot cards. The ids and amounts
 * are fixed when a command is constructed, and buildAudit copies them into the member that belongs
 * to the command's change type.
 */
#include "game/model/audits/CardAudits.h"

namespace tarrowind {

EnchantCardAuditCommand::EnchantCardAuditCommand(int cardId)
    : AbstractAuditChange(proto::AuditChangeType::EnchantCard), _cardId(cardId)
{
}

void EnchantCardAuditCommand::buildAudit(proto::BaseAuditChange& audit) const
{
    audit.enchantCardAuditChange = proto::EnchantCardAuditChange{.cardId = _cardId};
}

DisenchantCardAuditCommand::DisenchantCardAuditCommand(int cardId)
    : AbstractAuditChange(proto::AuditChangeType::DisenchantCard), _cardId(cardId)
{
}

void DisenchantCardAuditCommand::buildAudit(proto::BaseAuditChange& audit) const
{
    audit.disenchantCardAuditChange = proto::DisenchantCardAuditChange{.cardId = _cardId};
}

// The id is taken by value and moved, so the command owns its text and does not depend on the
// caller's string.
ResourcePurchaseAuditCommand::ResourcePurchaseAuditCommand(std::string resourceId, int amount)
    : AbstractAuditChange(proto::AuditChangeType::ResourcePurchase), _resourceId(std::move(resourceId)), _amount(amount)
{
}

void ResourcePurchaseAuditCommand::buildAudit(proto::BaseAuditChange& audit) const
{
    audit.resourcePurchaseAuditChange =
        proto::ResourcePurchaseAuditChange{.resourceId = _resourceId, .amount = _amount};
}

EquipTarotAuditCommand::EquipTarotAuditCommand(std::optional<std::string> tarotId)
    : AbstractAuditChange(proto::AuditChangeType::EquipTarot), _tarotId(std::move(tarotId))
{
}

void EquipTarotAuditCommand::buildAudit(proto::BaseAuditChange& audit) const
{
    // The message is set even when _tarotId is empty, so putting a card away still leaves a
    // record.
    audit.equipTarotAuditChange = proto::EquipTarotAuditChange{.tarotId = _tarotId};
}

} // namespace tarrowind
