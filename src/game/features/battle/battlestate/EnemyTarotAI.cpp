/*
 * Decides for each check whether the enemies play their tarot card, by combining a condition on
 * their numbers or health with a random draw. Apart from one call counter for the High Priestess,
 * decisions depend only on the enemies passed in. Unknown cards are not played.
 */
#include "game/features/battle/battlestate/EnemyTarotAI.h"

#include "base/Random.h"
#include "game/features/battle/Character.h"
#include "game/model/cards/TarotCard.h"
#include "platform/Platform.h"

#include <algorithm>

namespace tarrowind {
namespace {

bool drawsAbove(double threshold)
{
    // The threshold is the chance of refusal: for draws spread evenly from 0 to 1, 0.85 lets about
    // 15 in 100 through.
    return Platform::current().random().next() > threshold;
}

bool isFallenBoss(const std::shared_ptr<Character>& enemy)
{
    return enemy->isNPCBoss() && enemy->isInState(State::DEAD);
}

bool isBelow(const Character& enemy, double shareOfHealth)
{
    return enemy.currentHealth() < shareOfHealth * enemy.stats().maxHealth;
}

} // namespace

bool EnemyTarotAI::wantsToUse(std::string_view tarotId, const Characters& enemies)
{
    Characters living = enemies;
    std::erase_if(living, [](const auto& enemy) { return enemy->isInState(State::DEAD); });
    const bool isAlone = living.size() == 1;

    // A fallen boss is reason enough without a draw; a last survivor needs one. A layer that has a
    // single enemy in its list does not qualify.
    if (tarotId == TarotCard::DEATH)
        return enemies.size() > 1 && ((isAlone && drawsAbove(0.85)) || std::ranges::any_of(enemies, isFallenBoss));
    // isAlone is tested first because front() needs a non-empty list.
    if (tarotId == TarotCard::THE_FOOL)
        return isAlone && isBelow(*living.front(), 0.5) && drawsAbove(0.3);
    if (tarotId == TarotCard::THE_HIGH_PRIESTESS)
        return wantsHighPriestess();
    if (tarotId == TarotCard::STRENGTH)
        return (living.size() == 2 || living.size() == 3) && drawsAbove(0.9);
    if (tarotId == TarotCard::THE_HIEROPHANT)
        return drawsAbove(0.85);
    // Each enemy below 30% gets its own draw, so two of them give about a 75% chance per call.
    if (tarotId == TarotCard::THE_MOON)
        return std::ranges::any_of(enemies, [](const auto& enemy) { return isBelow(*enemy, 0.3) && drawsAbove(0.5); });
    return false;
}

bool EnemyTarotAI::wantsHighPriestess()
{
    constexpr int PATIENCE = 6;
    // The first six calls refuse without drawing. From the seventh on each call has an even
    // chance, and a success starts the wait over.
    if (++_highPriestessTickCount <= PATIENCE || !drawsAbove(0.5))
        return false;
    _highPriestessTickCount = 0;
    return true;
}

} // namespace tarrowind
