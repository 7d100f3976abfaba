#pragma once

#include "engine/display/Container.h"

#include <cstdint>

namespace tarrowind {

class Character;

/// A fighter's button in the skill bar. It shows nothing yet.
class CharacterIcon final : public Container {
public:
    explicit CharacterIcon(Character&) {}

    void setIsEnabled(bool) {}
    void setTint(std::uint32_t) {}
};

} // namespace tarrowind
