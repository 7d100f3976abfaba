#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

/// "Tap anywhere to continue", between two fading lines.
class TapAnywhereToContinueLabel final : public SpriteBase {
public:
    TapAnywhereToContinueLabel();
};

} // namespace tarrowind
