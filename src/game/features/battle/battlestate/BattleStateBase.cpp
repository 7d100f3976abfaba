/*
 * Gives the battle states their shared helpers for running tasks and checking fighters.
 */
#include "game/features/battle/battlestate/BattleStateBase.h"

#include "engine/context/Injector.h"
#include "game/features/battle/Character.h"
#include "game/tasks/Task.h"

#include <algorithm>

namespace tarrowind {

void BattleStateBase::executeTask(Task& task)
{
    // Injection has to precede execute(), which may already use the injected members.
    _injector->injectInto(task);
    task.execute();
}

bool BattleStateBase::isAnyAlive(const Characters& fighters)
{
    // An empty list counts as nobody alive.
    return std::ranges::any_of(fighters, &Character::hasHealth);
}

bool BattleStateBase::isFinishingAttack(const Character& fighter)
{
    return fighter.isInState(State::RANGED_ATTACK_END) || fighter.isInState(State::MELEE_SLASH_END);
}

} // namespace tarrowind
