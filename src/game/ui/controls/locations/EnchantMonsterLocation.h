#pragma once

#include <string>

namespace tarrowind {

/// One place where a card, a resource or a tarot card can be won.
struct EnchantMonsterLocation {
    enum Type { CTA, NORMAL, TIMED };

    /// Of the map location or the timed location; empty for the call to arms.
    std::string id;
    std::string name;
    Type locType = NORMAL;
    bool isLocked = false;
};

} // namespace tarrowind
