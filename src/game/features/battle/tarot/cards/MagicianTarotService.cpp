/*
 * Sets a bonus on the side's skilled fighters as the battle is prepared. The AI's side gets it at
 * once and without a show, while the player's side gets it when the effects played by act are
 * over.
 */
#include "game/features/battle/tarot/cards/MagicianTarotService.h"

#include "game/core/Debug.h"
#include "game/features/battle/Character.h"

namespace tarrowind {

void MagicianTarotService::prepare()
{
    _power = numberProperty("power");
    // Gathered once, so both paths empower the same fighters.
    _skillCharacters = skilledOf(ownTeam());
    if (usedByAI()) {
        empower();
        dispatchCompleteSignal();
    } else {
        // The fight does not wait for it.
        reportUse();
        showActivation(INIT_DELAY);
    }
}

void MagicianTarotService::act()
{
    playEffectsOn(_skillCharacters, [this] {
        empower();
        afterPause([this] { dispatchCompleteSignal(); });
    });
    Debug::log("Magician Tarot activated");
}

void MagicianTarotService::empower()
{
    for (const auto& fighter : _skillCharacters)
        fighter->setMagicianTarotEffectBonus(_power);
}

void MagicianTarotService::onDispose()
{
    _skillCharacters.clear();
    BaseTarotService::onDispose();
}

} // namespace tarrowind
