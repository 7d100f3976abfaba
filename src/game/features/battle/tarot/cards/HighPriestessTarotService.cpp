/*
 * Collects the side's skilled fighters in activate and, when the effects on them are over, clears
 * their cooldown in act. The same list serves both steps, so those who were suspended are those
 * who are changed.
 */
#include "game/features/battle/tarot/cards/HighPriestessTarotService.h"

#include "game/core/Debug.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/models/BattleModel.h"

namespace tarrowind {

void HighPriestessTarotService::prepare()
{
    _nextCooldownMultiplier = numberProperty("nextCooldownMultiplier");
}

void HighPriestessTarotService::activate()
{
    spendUse();
    _skillCharacters = skilledOf(ownTeam());
    // With nobody to help, the card completes at once without suspending the battle, but its use
    // is spent.
    if (!_skillCharacters.empty()) {
        suspendBattle(_skillCharacters);
        showActivation(INIT_DELAY);
        return;
    }

    if (usedByAI()) {
        Debug::logError("AI tried to use High Priestess, but doesn't have anyone who can use skill! LocationId:" +
                        _model->locationId());
    }
    dispatchCompleteSignal();
}

void HighPriestessTarotService::act()
{
    playEffectsOn(_skillCharacters, [this] {
        for (const auto& fighter : _skillCharacters) {
            // Zero turns left makes the skill ready; the multiplier is stored for the cooldown
            // after it.
            fighter->setSkillAttackTimeLeft(0);
            fighter->nextSkillCoolDownMultiplier = _nextCooldownMultiplier;
        }
        finishAfterPause();
    });
    Debug::log("High Priestess Tarot activated");
}

void HighPriestessTarotService::onDispose()
{
    _skillCharacters.clear();
    BaseTarotService::onDispose();
}

} // namespace tarrowind
