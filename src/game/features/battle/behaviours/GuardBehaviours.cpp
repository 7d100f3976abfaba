/*
 * Keeps a fighter in its guard pose, and for a skill releases it once neither team has a caster
 * left.
 */
#include "game/features/battle/behaviours/GuardBehaviours.h"

#include <algorithm>

namespace tarrowind {

void GuardBehaviour::onEnterState()
{
    graphic().gotoLabel(Label::DEFEND);
}

void GuardBehaviour::step(double, const PassedLabels& labels)
{
    // The hurt clip can be played on a guarding fighter without a change of state, as a melee
    // skill's early blows do, so its end must stop the animation too.
    if (labels.contains(Label::DEFEND_END) || labels.contains(Label::DIE_END) || labels.contains(Label::DAMAGE_END))
        graphic().stop();
}

void UnderSkillAttackBehaviour::step(double seconds, const PassedLabels& labels)
{
    GuardBehaviour::step(seconds, labels);

    const auto isCasting = [](const auto& fighter) { return fighter->isPerformingSkill; };
    if (std::ranges::none_of(_character.enemies(), isCasting) && std::ranges::none_of(_character.ownTeam(), isCasting))
        _character.returnToPreviousState();
}

} // namespace tarrowind
