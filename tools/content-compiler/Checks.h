#pragma once

#include "content-compiler/Expansion.h"

namespace tarrowind::contentcompiler {

/// Finds ids that name nothing or are taken twice, missing texts, bad formulas, and the gaps that the game
/// does not expect: a level without an enchant pattern, a card id that begins with another.
void check(const CompiledWorld& world, std::vector<Problem>& problems);

} // namespace tarrowind::contentcompiler
