/*
 * Lists the states of a fighter, numbered from 0 without gaps, so that they can index a table.
 */
#pragma once

#include <cstddef>
#include <string_view>

namespace tarrowind {

/// What a fighter is doing. One behaviour serves each.
enum class State {
    IDLE,
    VICTORY,
    RANGED_ATTACK_BEGIN,
    RANGED_ATTACK_FIRE,
    RANGED_ATTACK_END,
    DAMAGED,
    DEAD,
    GO_HOME,
    MELEE_RUN_TO_ENEMY,
    MELEE_SLASH_BEGIN,
    MELEE_SLASH_HIT,
    MELEE_SLASH_END,
    COMEBACK_FROM_MELEE_ATTACK,
    READY_TO_SKILL_ATTACK,
    SKILL_ATTACK,
    UNDER_SKILL_ATTACK,
    UNDER_TAROT_ATTACK,
};

// Now 16 + 1 = 17. A state added at the end must take the last one's place here.
inline constexpr std::size_t STATE_COUNT = static_cast<std::size_t>(State::UNDER_TAROT_ATTACK) + 1;

std::string_view stateName(State state);

} // namespace tarrowind
