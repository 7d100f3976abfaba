#pragma once

#include "base/Object.h"

#include <optional>
#include <string_view>

namespace tarrowind {

/// The attribution tokens of the locations whose first win is a milestone.
class AdjustLocationEventsModel : public Object {
public:
    std::optional<std::string> getToken(std::string_view locationId) const;
};

} // namespace tarrowind
