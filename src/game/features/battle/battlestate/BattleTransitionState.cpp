/*
 * Scrolls the background from the previous phase's offset to the current one, then starts the
 * layer. Each tick moves the position until it reaches the target; after that the state waits for
 * the whole team to be in place. Arrival then runs a chain of asynchronous checks, first the
 * dialogue and in one place a tutorial, and resume() at its end starts the fight.
 */
#include "game/features/battle/battlestate/BattleTransitionState.h"

#include "game/core/Constants.h"
#include "game/features/battle/BattleService.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/dialogue/DialogueCheckInBattleAsyncTask.h"
#include "game/features/battle/events/BattleEvents.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/shell/tutorial/Tutorial.h"
#include "game/shell/tutorial/TutorialCheckAsyncTask.h"

#include <algorithm>

namespace tarrowind {

void BattleTransitionState::advanceTime(double seconds)
{
    const double start = _battleModel->phaseOffset(_battleModel->currentPhaseNum() - 1);
    const double target = _battleModel->phaseOffset(_battleModel->currentPhaseNum());
    const double x = _service->positionX;
    if (x < target) {
        // The cap keeps a long tick from carrying the background past the target.
        scrollTo(std::min(x + scrollSpeed(x, start, target) * seconds, target));
        return;
    }

    scrollTo(target);
    if (isEveryoneHome())
        arrive();
}

double BattleTransitionState::scrollSpeed(double x, double start, double target)
{
    constexpr double TOP_SPEED = 450;
    constexpr double START_ZONE = 300;
    constexpr double END_ZONE = 200;
    constexpr double ARRIVAL_SPEED = 250;

    // The added 50 gets the scroll moving from a standstill: speed is 70 at the start, 210 after
    // 100 units, and reaches the cap of 450 after about 271.
    if (x < start + START_ZONE)
        return std::min((x - start + 50) * 1.4, TOP_SPEED);
    // Braking joins the top speed smoothly: 200 units before the target it is still 450, at 100
    // units 350, and close to the target 250.
    return x > target - END_ZONE ? target - x + ARRIVAL_SPEED : TOP_SPEED;
}

void BattleTransitionState::scrollTo(double x)
{
    _service->positionX = x;
    // The position may be negative, but the event takes an unsigned value, hence the floor at
    // zero.
    dispatch(MoveBackgroundEvent(toUint(std::max(x, 0.0))));
}

bool BattleTransitionState::isEveryoneHome() const
{
    return std::ranges::all_of(_battleModel->playerCharacters(), [](const auto& fighter) {
        return distance(fighter->currentPosition(), fighter->homePosition) <= 1;
    });
}

void BattleTransitionState::arrive()
{
    for (const auto& fighter : _battleModel->playerCharacters()) {
        // Fallen fighters keep their state instead of standing up to idle.
        if (fighter->hasHealth())
            fighter->setState(State::IDLE);
    }
    const auto dialogue = make<DialogueCheckInBattleAsyncTask>(proto::DialogTiggerTypeTO::EnterLayer);
    // The listener is added before the task runs, since a check with nothing to show could
    // complete during execute().
    dialogue->complete.add(_thisBattle, [this] { startLayer(); });
    executeTask(*dialogue);
}

void BattleTransitionState::startLayer()
{
    if (_battleModel->currentPhaseNum() != 1 || _battleModel->locationId() != "theOldTower") {
        resume();
        return;
    }

    const auto tutorial = make<TutorialCheckAsyncTask>(Constants::TUTORIAL_ACTIVATE_PAUSE_MENU);
    tutorial->complete.add(_thisBattle, [this] { resume(); });
    executeTask(*tutorial);
    if (Tutorial::isInTutorialState(Constants::TUTORIAL_ACTIVATE_PAUSE_MENU))
        _service->setState(BattleService::BATTLE_PAUSE, true);
}

void BattleTransitionState::resume()
{
    const std::string& state = _service->getState();
    const bool isWaiting = state == BattleService::BATTLE_PAUSE || state == BattleService::PHASE_TRANSITION ||
                           state == BattleService::DIALOGUE;
    // The checks finish at their own pace, so the fight starts only from a state that was waiting
    // for them, and not in phase 0.
    if (isWaiting && _battleModel->currentPhaseNum() != 0)
        _service->setState(BattleService::BATTLE);
}

} // namespace tarrowind
