#pragma once

#include "game/viewlayer/components/SpriteBase.h"

namespace tarrowind {

/// Not built yet: it is empty.
class InfoBanner : public SpriteBase {
public:
    void refresh() {}
};

} // namespace tarrowind
