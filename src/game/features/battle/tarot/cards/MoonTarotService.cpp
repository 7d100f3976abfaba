/*
 * Raises fighters of both sides who die while the card lasts, and fells them again when it ends.
 * act starts listening for deaths and battle time, deaths enter a queue with the time of their
 * rising, and each time update raises those who are due. After the duration, set ends the card.
 */
#include "game/features/battle/tarot/cards/MoonTarotService.h"

#include "game/core/Debug.h"
#include "game/features/battle/BattleService.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/ui/controls/ParticleSimulationObject.h"

#include <algorithm>

namespace tarrowind {

void MoonTarotService::prepare()
{
    _duration = numberProperty("duration");
    _reviveHealth = numberProperty("reviveHealth");
}

void MoonTarotService::activate()
{
    spendUse();
    suspendBattle(_model->allFighters());
    showActivation(INIT_DELAY);
}

void MoonTarotService::act()
{
    const Characters fighters = _model->allFighters();
    playEffectsOn(fighters, [this] { afterPause([this] { resumeBattle(); }); });
    for (const auto& fighter : fighters)
        fighter->diedSignal.add(*this, &MoonTarotService::onCharDied);

    _tarotStartTime = _service->battleTime();
    _service->battleTimeChanged.add(*this, &MoonTarotService::onBattleTimeChanged);
    Debug::log("Moon Tarot activated");
}

void MoonTarotService::onCharDied(Character& fighter)
{
    // A fighter holds one place at most; a new death moves it to the back with a new time, which
    // keeps the queue in order of rising.
    std::erase_if(_reviveQueue, [&](const Rising& rising) { return rising.fighter.get() == &fighter; });
    _reviveQueue.push_back({shared(fighter), _service->battleTime() + RISING_DELAY});
}

void MoonTarotService::onBattleTimeChanged(double battleTime)
{
    // With a start at 5 and a duration of 30, the first update past 35 ends the card, and those
    // still queued stay down.
    if (battleTime > _tarotStartTime + _duration) {
        set();
        return;
    }
    while (!_reviveQueue.empty() && _reviveQueue.front().battleTime < battleTime) {
        // Copies the pointer, since the erase below destroys the queue's own entry.
        const auto fighter = _reviveQueue.front().fighter;
        _reviveQueue.erase(_reviveQueue.begin());
        // Its layer may be gone, or something else may have raised it.
        if (std::ranges::count(fallenOf(_model->allFighters()), fighter) > 0)
            raise(fighter);
    }
}

void MoonTarotService::raise(const std::shared_ptr<Character>& fighter)
{
    _charsWhoDied.push_back(fighter);
    _allEffects.push_back(playEffectOn(*fighter));
    fighter->setCurrentHealth(fighter->stats().maxHealth * _reviveHealth);
}

void MoonTarotService::set()
{
    for (const auto& fighter : _model->allFighters()) {
        // Fells just those whom this card raised; the others keep their health.
        if (std::ranges::count(_charsWhoDied, fighter) > 0)
            fighter->setCurrentHealth(0);
    }
    dispatchCompleteSignal();
}

void MoonTarotService::onDispose()
{
    // Empties the list before destroying, so anything that a destroy sets off finds no effects
    // left in it.
    for (const auto& effect : std::exchange(_allEffects, {}))
        effect->destroy();
    _charsWhoDied.clear();
    _reviveQueue.clear();
    BaseTarotService::onDispose();
}

} // namespace tarrowind
