#pragma once

#include "game/viewlayer/components/SpriteBase.h"

namespace tarrowind {

/// Not built yet: it is empty.
class BottomNavBar : public SpriteBase {
public:
    void turnOnTutorialOnCreationComplete() {}
};

} // namespace tarrowind
