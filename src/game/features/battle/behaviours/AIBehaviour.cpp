/*
 * Starts attacks for one fighter on its own, step by step, as long as the shared battle switch is
 * on. A step tries a normal attack first and turns to the skill only when the fighter cannot
 * attack, so the two are not started in the same step. A skill cast without a gesture needs two
 * choices made here: whom it aims at, and a strength drawn by chance from the configured
 * percentages. Both are handed to the character, whose state then carries out the cast.
 */
#include "game/features/battle/behaviours/AIBehaviour.h"

#include "base/Random.h"
#include "game/core/Debug.h"
#include "game/core/Globals.h"
#include "game/features/battle/skills/SkillManager.h"
#include "game/model/cards/Skill.h"
#include "game/model/content/GameContent.h"
#include "platform/Platform.h"
#include "proto/GameContent.h"

#include <numeric>

namespace tarrowind {
namespace {

struct AISwitch {
    bool isOn = false;
};

/// Of equally hurt ones the last.
std::shared_ptr<Character> mostHurtOf(const Characters& fighters)
{
    // The list must not be empty, which chooseSkillTargets() makes sure of before it calls. With
    // ratios 0.5, 0.3 and 0.3 the third fighter is chosen, because `<=` lets a later equal replace
    // an earlier one.
    auto choice = fighters.back();
    double lowestRatio = 1;
    for (const auto& fighter : fighters) {
        if (fighter->stats().healthRatio() <= lowestRatio) {
            lowestRatio = fighter->stats().healthRatio();
            choice = fighter;
        }
    }
    return choice;
}

} // namespace

bool& AIBehaviour::inBattleActiveState()
{
    // Handed out by reference, so that whoever runs the battle can set the same flag that step()
    // reads.
    return global<AISwitch>().isOn;
}

void AIBehaviour::step(double, const PassedLabels&)
{
    if (!inBattleActiveState())
        return;
    if (_character.canAttack())
        attack();
    else
        performSkillAttackIfNeeded();
}

void AIBehaviour::attack()
{
    _character.findEnemyIfNeeded();
    if (_character.currentEnemy() && !_character.skillManager().isDisabledBySkill())
        _character.attackCurrentEnemy();
}

void AIBehaviour::performSkillAttackIfNeeded()
{
    const bool playsItself = _character.isNPC() || _character.autoPlayOn;
    const bool isReady = _character.hasSkill() && _character.skillAttackTimeLeft() <= 0;
    // Casting starts from IDLE alone, so a normal attack or a flinch under way is not cut short.
    if (!playsItself || !isReady || !_character.isInState(State::IDLE) || _character.skillManager().isDisabledBySkill())
        return;

    _character.findEnemyIfNeeded();
    if (!_character.currentEnemy())
        return;
    // The skill behaviours read their targets from the character, so these are stored before the
    // cast is started.
    _character.setCurrentSkillTargets(chooseSkillTargets(_character));
    _character.setSkillAttackState(getSkillAttackStrength());
}

Characters AIBehaviour::chooseSkillTargets(const Character& caster)
{
    const Skill& skill = *caster.skill();
    const Characters candidates = caster.skillCandidates();
    // An area skill takes all candidates. Leaving here on an empty list also protects the two
    // picks below, which need at least one candidate.
    if (skill.isAOE() || candidates.empty())
        return candidates;
    // A friendly skill that changes current health goes to the one who needs it most. Other
    // single-target skills pick at random.
    if (!skill.targetsEnemies() && skill.statAffected() == "targetCurrentHealth")
        return {mostHurtOf(candidates)};
    return {candidates[Platform::current().random().index(candidates.size())]};
}

double AIBehaviour::getSkillAttackStrength()
{
    const auto& content = GameContent::instance();
    const auto& chances = content.globalSettings().npcSkillSuccessPercent;
    const int bands = content.getSkillGestureNum();
    // A mismatch is only logged. The loop below stops at the shorter of the two counts, so it does
    // not read past the end.
    if (std::ssize(chances) != bands) {
        Debug::logError("The number of rows in SkillDamageBonus must equal the number of items in "
                        "NPCSkillSuccessPercent in GlobalSettings");
    }
    if (std::accumulate(chances.begin(), chances.end(), 0.0) != 100)
        Debug::logError("The sum of items in NPCSkillSuccessPercent in GlobalSettings is not 100");

    // Walks the running total until it passes the draw. With chances 20, 50 and 30, a draw of 60
    // fails against 20 and stops at 70, which is band 1. The comparison is strict, so a draw of
    // exactly 20 also belongs to band 1, and a band with chance 0 is not picked.
    const double draw = Platform::current().random().next() * 100;
    double total = 0;
    for (int band = 0; band < bands && band < std::ssize(chances); ++band) {
        total += chances[static_cast<std::size_t>(band)];
        if (total > draw)
            return content.getSkillGestureRate(band) + BAND_MARGIN;
    }
    // Reached when the total never passes the draw, for example when the chances add up to 90 and
    // the draw is 95.
    Debug::logError("getSkillAttackStrength is buggy " + numberText(draw) + " k: " + std::to_string(chances.size()));
    return DEFAULT_STRENGTH;
}

} // namespace tarrowind
