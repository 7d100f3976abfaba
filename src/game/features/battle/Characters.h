#pragma once

#include <memory>
#include <vector>

namespace tarrowind {

class Character;

using Characters = std::vector<std::shared_ptr<Character>>;

} // namespace tarrowind
