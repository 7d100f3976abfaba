#pragma once

#include "game/rpc/AbstractAuditChange.h"

namespace tarrowind {

/// A card was raised by one level.
class EnchantCardAuditCommand final : public AbstractAuditChange {
public:
    explicit EnchantCardAuditCommand(int cardId);

private:
    void buildAudit(proto::BaseAuditChange& audit) const override;

    int _cardId;
};

/// A card was sold.
class DisenchantCardAuditCommand final : public AbstractAuditChange {
public:
    explicit DisenchantCardAuditCommand(int cardId);

private:
    void buildAudit(proto::BaseAuditChange& audit) const override;

    int _cardId;
};

/// Enchant materials were bought for coins.
class ResourcePurchaseAuditCommand final : public AbstractAuditChange {
public:
    ResourcePurchaseAuditCommand(std::string resourceId, int amount);

private:
    void buildAudit(proto::BaseAuditChange& audit) const override;

    std::string _resourceId;
    int _amount;
};

/// A tarot card was equipped; without an id, put away.
class EquipTarotAuditCommand final : public AbstractAuditChange {
public:
    explicit EquipTarotAuditCommand(std::optional<std::string> tarotId);

private:
    void buildAudit(proto::BaseAuditChange& audit) const override;

    std::optional<std::string> _tarotId;
};

} // namespace tarrowind
