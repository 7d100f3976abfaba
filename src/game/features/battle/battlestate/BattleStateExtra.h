#pragma once

#include "game/features/battle/Characters.h"

#include <variant>

namespace tarrowind {

/// What goes with a change of state: for a pause whether the pause bar shows, for a dialogue whether the
/// enemies do, and for a tarot card the fighters that take part.
using BattleStateExtra = std::variant<std::monostate, bool, Characters>;

} // namespace tarrowind
