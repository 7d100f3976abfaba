#pragma once

#include "engine/context/Actor.h"
#include "game/features/battle/battlestate/BattleStateExtra.h"
#include "game/features/battle/stateMachine/State.h"

namespace tarrowind {

class BattleModel;
class BattleService;
class Injector;
class Task;

/// One state of the battle. The same object serves battle after battle.
class BattleStateBase : public Actor {
public:
    void init(BattleService& service) { _service = &service; }

    virtual void onEnterState(const BattleStateExtra&) {}
    virtual void advanceTime(double /*seconds*/) {}
    virtual void onExitState() {}
    /// The battle is gone, in whichever state. Overrides call this one.
    virtual void onUnload() { _thisBattle.reset(); }

protected:
    void executeTask(Task& task);

    static bool isAnyAlive(const Characters& fighters);
    /// Whether the fighter is following through after a shot or a blow.
    static bool isFinishingAttack(const Character& fighter);

    Inject<BattleModel> _battleModel{*this};
    BattleService* _service = nullptr;
    /// Owns what the state waits for, so that nothing of it reaches an unloaded battle.
    Scope _thisBattle{*this};

private:
    Inject<Injector> _injector{*this};
};

} // namespace tarrowind
