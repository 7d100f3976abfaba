/*
 * Looks a state's name up by its number, so the names must stand in the enum's order. A name left
 * out would compile and leave an empty one at the end.
 */
#include "game/features/battle/stateMachine/State.h"

#include <array>

namespace tarrowind {

std::string_view stateName(State state)
{
    static constexpr std::array<std::string_view, STATE_COUNT> NAMES{
        "idle",
        "victory",
        "ranged attack begin",
        "ranged attack fire",
        "ranged attack end",
        "damaged",
        "dead",
        "go home",
        "melee run to enemy",
        "melee slash begin",
        "melee slash hit",
        "melee slash end",
        "comeback from melee attack",
        "ready to skill attack",
        "skill attack",
        "under skill attack",
        "under tarot attack",
    };
    // Throws std::out_of_range for a number of 17 or more.
    return NAMES.at(static_cast<std::size_t>(state));
}

} // namespace tarrowind
