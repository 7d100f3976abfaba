#pragma once

#include <memory>
#include <vector>

namespace tarrowind {

class Character;

/// One side of a battle, or some of its fighters.
using Characters = std::vector<std::shared_ptr<Character>>;

} // namespace tarrowind
