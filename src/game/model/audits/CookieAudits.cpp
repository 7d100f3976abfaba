/*
 * Records cookie changes. Both commands use the SetCookie type and fill the same member, so a
 * removal is told from a set by its delete flag.
 */
#include "game/model/audits/CookieAudits.h"

namespace tarrowind {

SetCookieAuditCommand::SetCookieAuditCommand(std::string name, std::optional<std::string> value)
    : AbstractAuditChange(proto::AuditChangeType::SetCookie), _name(std::move(name)), _value(std::move(value))
{
}

void SetCookieAuditCommand::buildAudit(proto::BaseAuditChange& audit) const
{
    audit.setCookieAuditChange = proto::SetCookieAuditChange{.name = _name, .value = _value};
}

RemoveCookieAuditCommand::RemoveCookieAuditCommand(std::string name)
    : AbstractAuditChange(proto::AuditChangeType::SetCookie), _name(std::move(name))
{
}

void RemoveCookieAuditCommand::buildAudit(proto::BaseAuditChange& audit) const
{
    // value is not named here and keeps its default; the name and the flag describe the removal.
    audit.setCookieAuditChange = proto::SetCookieAuditChange{.name = _name, .delete_ = true};
}

} // namespace tarrowind
