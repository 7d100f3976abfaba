#pragma once

#include "proto/Audits.h"

#include <cstdint>
#include <memory>

namespace tarrowind {

/// A finished audit change that waits for its batch to leave.
struct AuditRecord {
    proto::BaseAuditChange change;
    /// Every payload is fixed when it is handed over but the settings, which go out as they stand then.
    std::shared_ptr<const proto::SettingTO> liveSetting;
    /// The order in which the changes were handed over.
    std::uint64_t sequence = 0;
};

} // namespace tarrowind
