/*
 * Records a level gain by reading levelAfter from the audit itself, so that must be filled before
 * buildAudit runs; otherwise newLevel is 0.
 */
#include "game/model/audits/LevelUpAuditCommand.h"

namespace tarrowind {

LevelUpAuditCommand::LevelUpAuditCommand() : AbstractAuditChange(proto::AuditChangeType::LevelUp) {}

void LevelUpAuditCommand::buildAudit(proto::BaseAuditChange& audit) const
{
    audit.levelUpAuditChange = proto::LevelUpAuditChange{.newLevel = audit.levelAfter.value_or(0)};
}

} // namespace tarrowind
