#pragma once

#include "engine/display/Container.h"

namespace tarrowind {

/// The tarot controls of a battle. Not built yet: it is empty.
class BattleTarotLayer final : public Container {};

} // namespace tarrowind
