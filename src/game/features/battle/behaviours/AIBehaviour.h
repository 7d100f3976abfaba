#pragma once

#include "game/features/battle/behaviours/Behaviour.h"

namespace tarrowind {

/// Starts every fighter's normal attacks, and the skills of enemies and of fighters on autoplay.
class AIBehaviour final : public Behaviour {
public:
    /// One switch for all fighters: it is on only in the battle's active state.
    static bool& inBattleActiveState();

    /// Draws the gesture score that a cast without a gesture counts as.
    static double getSkillAttackStrength();

    /// Empty when nobody lives on the side that the skill aims at.
    static Characters chooseSkillTargets(const Character& caster);

    explicit AIBehaviour(Character& character) : Behaviour(std::nullopt, character) {}

    void step(double seconds, const PassedLabels& labels) override;

private:
    /// Puts a score just inside its band.
    static constexpr double BAND_MARGIN = 0.001;
    static constexpr double DEFAULT_STRENGTH = 0.85;

    void attack();
    void performSkillAttackIfNeeded();
};

} // namespace tarrowind
