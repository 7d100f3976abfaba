#pragma once

#include "game/features/battle/behaviours/Behaviour.h"

/// What a fighter does between attacks.
namespace tarrowind {

/// Stands, guards against whoever comes at it, and gets ready when its turn is near.
class IdleBehaviour final : public Behaviour {
public:
    explicit IdleBehaviour(Character& character) : Behaviour(State::IDLE, character) {}

    void onEnterState() override;
    void step(double seconds, const PassedLabels& labels) override;

private:
    /// So many seconds before its attack.
    static constexpr double READY_TIME = 0.6;

    void choosePose();
};

/// Flinches.
class DamagedBehaviour final : public Behaviour {
public:
    explicit DamagedBehaviour(Character& character) : Behaviour(State::DAMAGED, character) {}

    void onEnterState() override;
    void step(double seconds, const PassedLabels& labels) override;

private:
    static constexpr double MAX_TIME = 1;

    double _time = 0;
};

/// Falls and lies there. An enemy then fades away.
class DeadBehaviour final : public Behaviour {
public:
    explicit DeadBehaviour(Character& character) : Behaviour(State::DEAD, character) {}

    void onEnterState() override;
    void step(double seconds, const PassedLabels& labels) override;

private:
    enum class Step { FreshlyDead, DeadEnd, FadeOut };

    static constexpr double FADE_DELAY = 1;
    static constexpr double FADE_TIME = 3;

    void freshlyDeadState(const PassedLabels& labels);
    void deadEndState(double seconds);
    void fadeOutDeadState(double seconds);

    Step _step = Step::FreshlyDead;
    double _fadeOutTimer = 0;
};

/// Celebrates.
class VictoryBehaviour final : public Behaviour {
public:
    explicit VictoryBehaviour(Character& character) : Behaviour(State::VICTORY, character) {}

    void onEnterState() override { graphic().gotoLabel(Label::VICTORY); }
    void step(double, const PassedLabels& labels) override { holdAt(labels, Label::VICTORY_END); }
};

} // namespace tarrowind
