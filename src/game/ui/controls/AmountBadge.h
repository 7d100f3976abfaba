#pragma once

#include "engine/ui/controls/Label.h"

namespace tarrowind {

/// The small plate on a reward's icon that says how many there are.
class AmountBadge final : public Label {
public:
    explicit AmountBadge(TextRendererFactory factory);
};

} // namespace tarrowind
