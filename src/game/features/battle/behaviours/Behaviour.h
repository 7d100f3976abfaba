#pragma once

#include "game/features/battle/Character.h"
#include "game/ui/controls/CharacterGraphic.h"

namespace tarrowind {

/// Serves one state of one fighter, visit after visit. A change of state is the last thing that a step does.
class Behaviour : public Object {
public:
    /// Absent for a behaviour that is stepped in every state.
    std::optional<State> validState() const { return _validInState; }

    virtual void onEnterState() {}
    virtual void step(double /*seconds*/, const PassedLabels&) {}
    virtual void onExitState() {}

protected:
    using Label = CharacterGraphic;

    /// So near to its place a fighter has arrived.
    static constexpr double HOME_DISTANCE = 10;

    Behaviour(std::optional<State> validInState, Character& character)
        : _character(character), _validInState(validInState)
    {
    }

    CharacterGraphic& graphic() const { return *_character.graphic(); }

    /// Starts the clip again when its end has passed.
    void loopClip(const PassedLabels& labels, std::string_view start, std::string_view end) const;
    /// Keeps the clip's last pose when its end has passed.
    void holdAt(const PassedLabels& labels, std::string_view end) const;

    /// Whether an enemy in one of these states has this fighter for its target.
    bool isThreatenedBy(std::initializer_list<State> states) const;
    /// The point from which this fighter faces the target.
    Point beside(const Character& target, double gap, double below) const;
    void arriveHome() const;

    const proto::Text& job() const;
    std::shared_ptr<ParticleSimulationObject> createWeaponEffect() const;

    Character& _character;

private:
    std::optional<State> _validInState;
};

} // namespace tarrowind
