#pragma once

#include "game/rpc/AuditRecord.h"

namespace tarrowind {

/// Reports one change that the player has already made locally. It is a plain value, stamped with the
/// server's time when it is made:
///
///     EnchantCardAuditCommand audit(cardId);
///     audit.validationBefore();
///     enchant(cardId);
///     audit.validationAfter();
///     RequestManager::instance().sendAuditChange(audit);
class AbstractAuditChange {
public:
    virtual ~AbstractAuditChange() = default;

    proto::AuditChangeType auditType() const { return _audit.type; }

    /// Note the signed-in player's xp, level, coins and gems, so that the server can check the change.
    void validationBefore();
    void validationAfter();

    /// The record, with its payload built now.
    AuditRecord getAuditChange() const;

protected:
    explicit AbstractAuditChange(proto::AuditChangeType auditType);

    /// Sets the one payload of the kind.
    virtual void buildAudit(proto::BaseAuditChange& audit) const = 0;

    /// For `UpdateSetting` alone: the player's own record, read again whenever the batch is written.
    virtual std::shared_ptr<const proto::SettingTO> liveSetting() const { return nullptr; }

private:
    proto::BaseAuditChange _audit;
};

} // namespace tarrowind
