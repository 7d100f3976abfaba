#pragma once

#include "game/viewlayer/components/SpriteBase.h"

namespace tarrowind {

/// Not built yet: it is empty.
class RightNavBar : public SpriteBase {
public:
    RightNavBar() : SpriteBase(true, 120) {}
};

} // namespace tarrowind
