#include "game/features/battle/dialogue/DialogueCommand.h"

#include "engine/animation/Scheduler.h"
#include "game/core/GameMonitor.h"
#include "game/ui/SceneBase.h"

namespace tarrowind {

void DialogueCommand::execute()
{
    const bool isInBattle = GameMonitor::currentSceneName() == SceneBase::BATTLE;
    if (_event->type() == DialogueEvent::ACTIVATE_DIALOGUE) {
        if (isInBattle)
            _battleService->setState(BattleService::DIALOGUE, _event->dialogue->dialogData().showEnemies);
        return;
    }
    // After any other dialogue it is the chain that waited for it that lets the battle go on.
    if (isInBattle && hasOpenedTheBattle())
        startFightSoon();
    _dialogueService->dialogueFinished();
}

bool DialogueCommand::hasOpenedTheBattle() const
{
    const auto& dialogue = _dialogueService->dialogue();
    return dialogue && dialogue->dialogData().dialogTrigger == proto::DialogTiggerTypeTO::EnterLayer &&
           _battleService->model().currentPhaseNum() == 0 && _battleService->getState() == BattleService::DIALOGUE;
}

void DialogueCommand::startFightSoon()
{
    constexpr double DELAY = 0.25;

    auto& service = *_battleService;
    service.setState(BattleService::BATTLE_PAUSE, false);
    mainScheduler().delayCall(service, DELAY, [&service] {
        // Meanwhile a tarot card may have begun, or the battle may be gone.
        if (!GameMonitor::isInTutorial() && service.getState() == BattleService::BATTLE_PAUSE)
            service.setState(BattleService::BATTLE);
    });
}

} // namespace tarrowind
