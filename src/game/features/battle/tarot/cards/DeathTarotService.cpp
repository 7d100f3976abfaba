/*
 * Trades health within one team: a fallen fighter rises and the living one with the least health
 * pays. activate spends the use and suspends the battle, act finds the target, and
 * onTargetSelected makes the trade. The player is asked for the target, while the AI takes a
 * fallen boss or else a random fallen fighter.
 */
#include "game/features/battle/tarot/cards/DeathTarotService.h"

#include "game/core/Debug.h"
#include "game/features/battle/Character.h"
#include "game/model/cards/CharacterCard.h"
#include "game/ui/controls/ParticleSimulationObject.h"
#include "game/utils/ArrayUtil.h"

#include <algorithm>

namespace tarrowind {

void DeathTarotService::prepare()
{
    _revive = numberProperty("revive");
    _boost = numberProperty("boost");
    _damage = numberProperty("damage");
}

void DeathTarotService::activate()
{
    // The player keeps the card until someone needs it.
    if (!usedByAI() && fallenOf(ownTeam()).empty())
        return;
    spendUse();
    suspendBattle(ownTeam());
    showActivation(INIT_DELAY);
}

void DeathTarotService::act()
{
    const Characters fallen = fallenOf(ownTeam());
    if (fallen.empty())
        throw std::runtime_error("Death Tarot: Nobody has fallen, Death card failed.");

    if (!usedByAI())
        askForTarget(fallen, [this](Character& target) { onTargetSelected(target); });
    else if (const auto boss = bossAmong(fallen))
        onTargetSelected(*boss);
    else
        onTargetSelected(**ArrayUtil::getRandomElement(fallen));
    Debug::log("Death Tarot activated");
}

void DeathTarotService::onTargetSelected(Character& target)
{
    // Nobody living means nobody to pay, so the card ends with no fighter changed, although its
    // use is already spent.
    const Characters living = livingOf(ownTeam());
    if (living.empty()) {
        Debug::logError("Death Tarot: Everyone is dead, Death card failed.");
        resumeBattle();
        dispatchCompleteSignal();
        return;
    }
    // Compares plain health and not shares: a fighter with 90 of 100 pays before one with 200 of
    // 1000. Of equals, the first pays.
    Character& weakestPlayer = **std::ranges::min_element(living, {}, &Character::currentHealth);
    Debug::log("Death Tarot: " + target.card().templateName() + " died, transferring HP from " +
               weakestPlayer.card().templateName());

    const auto effect = playEffectOn(weakestPlayer);
    effect->setDestination(target.effectPosition().x, target.effectPosition().y);
    effect->destroyed.add(*this, [this] { finishAfterPause(); });

    const double multiplier = _boost + 1;
    Debug::log("Death Tarot: Setting health to " + std::to_string(toInt(_revive * 100)) +
               "%, ATT+DEF multiplied by: " + numberText(multiplier));
    // With a revive of 0.5, a boost of 0.2 and a damage of 0.1, a target with a maximum of 1000
    // rises with 500 and a multiplier of 1.2, and a payer with a maximum of 800 loses 80.
    target.setCurrentHealth(target.stats().maxHealth * _revive);
    target.stats().multiplyAttackAndDefence(multiplier);
    weakestPlayer.setCurrentHealth(weakestPlayer.currentHealth() - weakestPlayer.stats().maxHealth * _damage);
}

} // namespace tarrowind
