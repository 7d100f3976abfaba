/*
 * Takes a fighter's current values from the transfer object as they are, and works out the maximum
 * ones from a card built from the same object, plus the leader skill's bonuses.
 */
#include "game/features/battle/CharacterStats.h"

#include "base/Numbers.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/cards/LeaderSkillVO.h"
#include "proto/CharacterCard.h"

namespace tarrowind {

CharacterStats::CharacterStats(const proto::CharacterCardTO& card, const LeaderSkillVO* leaderSkill)
    : currentHealth(card.currentHealth), currentAttack(card.currentAttack), currentDefence(card.currentDefence),
      currentSpeed(card.currentSpeed), level(card.level)
{
    const auto own = CharacterCard::cardFromTO(card);
    maxHealth = own->getHealth();
    maxAttack = own->getAttack();
    maxDefence = own->getDefence();
    maxSpeed = own->getSpeed();
    if (!leaderSkill)
        return;

    maxHealth = wrappingSum(maxHealth, leaderSkill->getBonusHealth(maxHealth));
    maxAttack = wrappingSum(maxAttack, leaderSkill->getBonusAttack(maxAttack));
    maxDefence = wrappingSum(maxDefence, leaderSkill->getBonusDefence(maxDefence));
    maxSpeed += leaderSkill->getBonusSpeed(maxSpeed);
}

void CharacterStats::multiplyAttackAndDefence(double factor)
{
    // Repeated calls build on the cut result: 5 times 1.5 gives 7, and the same again gives 10,
    // where a single factor of 2.25 would give 11.
    currentAttack = toInt(currentAttack * factor);
    currentDefence = toInt(currentDefence * factor);
}

} // namespace tarrowind
