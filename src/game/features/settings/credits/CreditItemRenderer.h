#pragma once

#include "engine/ui/LayoutGroup.h"

#include <string>
#include <vector>

namespace tarrowind {

/// One role of the credits and who filled it.
struct CreditEntry {
    std::string roleName;
    std::vector<std::string> names;

    friend bool operator==(const CreditEntry&, const CreditEntry&) = default;
};

/// The names of one entry, a line each, over a divider and the role.
class CreditItemRenderer : public LayoutGroup {
public:
    CreditItemRenderer(const CreditEntry& entry, double width);
};

} // namespace tarrowind
