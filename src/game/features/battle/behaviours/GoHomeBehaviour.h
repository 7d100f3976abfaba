/*
 * Declares the state that runs a fighter home, with the stage it has reached.
 */
#pragma once

#include "game/features/battle/behaviours/Behaviour.h"

namespace tarrowind {

/// Runs back to the fighter's place.
class GoHomeBehaviour final : public Behaviour {
public:
    explicit GoHomeBehaviour(Character& character) : Behaviour(State::GO_HOME, character) {}

    void onEnterState() override;
    void step(double seconds, const PassedLabels& labels) override;

private:
    enum class Step { StartToRun, RunToHome, RunEnd };

    static constexpr double BRAKING_DISTANCE = 150;

    // Set again on entry, since the same object serves later visits and would otherwise resume at
    // the last stage.
    Step _step = Step::StartToRun;
};

} // namespace tarrowind
