/*
 * Small tools that the fighter's states share: steering clips by the labels that have passed,
 * looking for threats, finding a place next to a target and ending a way home. They keep no data
 * of their own and work on the character and its graphic.
 */
#include "game/features/battle/behaviours/Behaviour.h"

#include "game/model/cards/CharacterCard.h"
#include "game/ui/assets/AssetPacks.h"

namespace tarrowind {

void Behaviour::loopClip(const PassedLabels& labels, std::string_view start, std::string_view end) const
{
    if (labels.contains(end))
        graphic().gotoLabel(start);
}

void Behaviour::holdAt(const PassedLabels& labels, std::string_view end) const
{
    if (labels.contains(end))
        graphic().stopAtLabel(end);
}

bool Behaviour::isThreatenedBy(std::initializer_list<State> states) const
{
    for (const auto& enemy : _character.enemies()) {
        for (const State state : states) {
            // Compares addresses, so it means this very fighter and not one with an equal card.
            if (enemy->isInState(state) && enemy->currentEnemy().get() == &_character)
                return true;
        }
    }
    return false;
}

Point Behaviour::beside(const Character& target, double gap, double below) const
{
    // With a gap of 135 and a target at x 500, a left-facing fighter stands at 635 and a
    // right-facing one at 365.
    return target.currentPosition() + Point{_character.isLeftFacing() ? gap : -gap, below};
}

void Behaviour::arriveHome() const
{
    // The position is set first, because the change of state has to come last.
    _character.placeAtHomePosition();
    _character.setState(State::IDLE);
}

const proto::Text& Behaviour::job() const
{
    return _character.card().cardTemplate().job;
}

std::shared_ptr<ParticleSimulationObject> Behaviour::createWeaponEffect() const
{
    return BattleAssets::manager().createParticleSimInstance(_character.card().weaponEffectId() + "_attack_particles");
}

} // namespace tarrowind
