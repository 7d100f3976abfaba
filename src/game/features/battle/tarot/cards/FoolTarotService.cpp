#include "game/features/battle/tarot/cards/FoolTarotService.h"

#include "base/Random.h"
#include "game/core/Debug.h"
#include "game/features/battle/Character.h"
#include "game/model/cards/CharacterCard.h"
#include "platform/Platform.h"

namespace tarrowind {

void FoolTarotService::prepare()
{
    _heal = numberProperty("heal");
    _misfire = numberProperty("misfire");
}

void FoolTarotService::activate()
{
    // The last hero has fallen, and the defeat only waits for the blow to end.
    if (livingOf(ownTeam()).empty())
        return;
    spendUse();
    const bool isTargetingEnemy = Platform::current().random().next() <= _misfire;
    _affectedPlayer = isTargetingEnemy ? getRandomAliveCharacter(enemyTeam()) : mostWoundedAlly();
    // One of the other side braces too, so that the outcome stays open until the end.
    const auto decoy = getRandomAliveCharacter(isTargetingEnemy ? ownTeam() : enemyTeam());
    suspendBattle({_affectedPlayer, decoy});
    showActivation(INIT_DELAY);
}

std::shared_ptr<Character> FoolTarotService::mostWoundedAlly() const
{
    std::shared_ptr<Character> found;
    for (const auto& fighter : livingOf(ownTeam())) {
        if (!found || fighter->stats().healthRatio() <= found->stats().healthRatio())
            found = fighter;
    }
    if (!found)
        throw std::runtime_error("0 targets to chose from!");
    return found;
}

void FoolTarotService::act()
{
    playEffectsOn({_affectedPlayer}, [this] { finishAfterPause(); });
    _affectedPlayer->setCurrentHealth(_affectedPlayer->currentHealth() + _affectedPlayer->stats().maxHealth * _heal);
    Debug::log("Fool Tarot activated, healing " + std::to_string(_affectedPlayer->card().id()));
}

void FoolTarotService::onDispose()
{
    _affectedPlayer = nullptr;
    BaseTarotService::onDispose();
}

} // namespace tarrowind
