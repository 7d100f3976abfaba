#pragma once

#include "game/rpc/AbstractRpcCommand.h"
#include "game/rpc/AuditRecord.h"

#include <vector>

namespace tarrowind {

/// Sends one batch of audit changes. Its reply carries nothing of its own.
class AuditChangeCommand final : public AbstractRpcCommand {
public:
    explicit AuditChangeCommand(std::vector<AuditRecord> audits) : _audits(std::move(audits)) {}

    proto::ReqRepType requestType() const override;
    proto::BaseReq buildReq() const override;

    /// Such as "AuditChangeCommand (SetCookie, LevelUp)".
    std::string toString() const override;

    std::vector<AuditRecord>& audits() { return _audits; }

private:
    static std::string auditTypeToString(const proto::BaseAuditChange& audit);

    std::vector<AuditRecord> _audits;
};

} // namespace tarrowind
