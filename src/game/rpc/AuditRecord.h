#pragma once

#include "proto/Audits.h"

#include <memory>

namespace tarrowind {

/// A finished audit change that waits for its batch to leave.
struct AuditRecord {
    proto::BaseAuditChange change;
    /// Every payload is fixed when it is handed over but the settings, which go out as they stand then.
    std::shared_ptr<const proto::SettingTO> liveSetting;
};

} // namespace tarrowind
