#pragma once

#include "game/rpc/AbstractAuditChange.h"

namespace tarrowind {

/// The cards of the active team changed.
class SaveTeamAuditCommand final : public AbstractAuditChange {
public:
    explicit SaveTeamAuditCommand(std::vector<int> cardIds);

private:
    void buildAudit(proto::BaseAuditChange& audit) const override;

    std::vector<int> _cardIds;
};

/// Another team became the active one.
class SwitchTeamAuditCommand final : public AbstractAuditChange {
public:
    SwitchTeamAuditCommand();

private:
    void buildAudit(proto::BaseAuditChange& audit) const override;
};

} // namespace tarrowind
