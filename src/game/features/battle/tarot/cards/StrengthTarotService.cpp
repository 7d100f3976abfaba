/*
 * Drops every other living fighter of the user's side to zero health and turns their number and
 * health into a boost for the chosen one. The choice comes from the player, or under the AI from
 * the side's boss or else a random living fighter. onTargetSelected plays an effect and a pause
 * before sacrificeTo does the deed. The battle is suspended in activate and resumed in
 * sacrificeTo.
 */
#include "game/features/battle/tarot/cards/StrengthTarotService.h"

#include "game/core/Debug.h"
#include "game/features/battle/Character.h"
#include "rules/formula/FormulaExpression.h"

namespace tarrowind {

void StrengthTarotService::prepare()
{
    _healthBoost = numberProperty("healthBoost");
    // These names must keep the order in which sacrificeTo passes its values to calculate.
    _formula = formulaProperty("attackDefenseBoost", "numSacrifices,sumSacrificedHealth,ownMaxHealth");
}

void StrengthTarotService::activate()
{
    spendUse();
    suspendBattle(ownTeam());
    showActivation(INIT_DELAY);
}

void StrengthTarotService::act()
{
    if (!usedByAI())
        askForTarget(ownTeam(), [this](Character& target) { onTargetSelected(target); });
    else if (const auto boss = bossAmong(ownTeam()))
        onTargetSelected(*boss);
    else
        onTargetSelected(*getRandomAliveCharacter(ownTeam()));
    Debug::log("Strength Tarot activated");
}

void StrengthTarotService::onTargetSelected(Character& target)
{
    const auto chosen = shared(target);
    playEffectsOn({chosen}, [this, chosen] { afterPause([this, chosen] { sacrificeTo(*chosen); }); });
}

void StrengthTarotService::sacrificeTo(Character& selectedPlayer)
{
    double numSacrifices = 0;
    double sumSacrificedHealth = 0;
    for (const auto& fighter : livingOf(ownTeam())) {
        if (fighter.get() == &selectedPlayer)
            continue;
        ++numSacrifices;
        // The health is read before it is zeroed. Two others with 100 and 250 give a count of 2
        // and a sum of 350.
        sumSacrificedHealth += fighter->currentHealth();
        fighter->setCurrentHealth(0);
    }

    const double ownMaxHealth = selectedPlayer.stats().maxHealth;
    const double multiplier = _formula->calculate({numSacrifices, sumSacrificedHealth, ownMaxHealth});
    Debug::log("Strength Tarot: ATT+DEF multiplied by:" + numberText(multiplier));
    // This replaces the old health instead of adding to it: with a maximum of 400 and a boost of
    // 0.5 the fighter ends at 200.
    selectedPlayer.setCurrentHealth(ownMaxHealth * _healthBoost);
    selectedPlayer.stats().multiplyAttackAndDefence(multiplier);

    resumeBattle();
    dispatchCompleteSignal();
}

} // namespace tarrowind
