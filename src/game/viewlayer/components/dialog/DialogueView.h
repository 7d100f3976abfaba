#pragma once

#include "game/viewlayer/components/SpriteBase.h"

namespace tarrowind {

/// The overlay that plays story dialogues. Not built yet: it is empty.
class DialogueView : public SpriteBase {};

} // namespace tarrowind
