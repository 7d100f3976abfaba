#pragma once

#include "game/rpc/AbstractAuditChange.h"

#include <optional>
#include <string>

namespace tarrowind {

class SetCookieAuditCommand final : public AbstractAuditChange {
public:
    SetCookieAuditCommand(std::string name, std::optional<std::string> value);

private:
    void buildAudit(proto::BaseAuditChange& audit) const override;

    std::string _name;
    std::optional<std::string> _value;
};

/// Travels as the same kind as setting a cookie, with the delete flag.
class RemoveCookieAuditCommand final : public AbstractAuditChange {
public:
    explicit RemoveCookieAuditCommand(std::string name);

private:
    void buildAudit(proto::BaseAuditChange& audit) const override;

    std::string _name;
};

} // namespace tarrowind
