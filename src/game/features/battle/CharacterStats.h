#pragma once

#include "proto/Forward.h"

namespace tarrowind {

class LeaderSkillVO;

/// A fighter's battle values. The current ones are the server's, and may lie above the maximum ones.
struct CharacterStats {
    CharacterStats() = default;
    /// The maximum values are the card's own, raised by its side's leader skill if there is one.
    CharacterStats(const proto::CharacterCardTO& card, const LeaderSkillVO* leaderSkill);

    /// Change it through `Character::setCurrentHealth()`.
    int currentHealth = 0;
    int maxHealth = 0;
    int currentAttack = 0;
    int maxAttack = 0;
    int currentDefence = 0;
    int maxDefence = 0;
    /// Seconds between normal attacks.
    double currentSpeed = 0;
    double maxSpeed = 0;
    int level = 0;

    double healthRatio() const { return static_cast<double>(currentHealth) / maxHealth; }
    /// The current values, which lose their fractions.
    void multiplyAttackAndDefence(double factor);
};

} // namespace tarrowind
