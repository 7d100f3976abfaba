#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

/// The column of running timed packages over the map. Not built yet: it is empty.
class ActiveTimedProductPackagesContainer : public SpriteBase {
public:
    ActiveTimedProductPackagesContainer() : SpriteBase(true, 0, 0) {}
};

} // namespace tarrowind
