#pragma once

#include "game/rpc/AbstractAuditChange.h"

namespace tarrowind {

/// One level gained. The values before and after tell which.
class LevelUpAuditCommand final : public AbstractAuditChange {
public:
    LevelUpAuditCommand();

private:
    void buildAudit(proto::BaseAuditChange& audit) const override;
};

} // namespace tarrowind
