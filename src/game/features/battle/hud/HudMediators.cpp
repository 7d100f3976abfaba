/*
 * Connects the battle's events to the controls, and the controls' signals and events back to the
 * battle service. Each mediator registers its listeners in initialize() and holds no battle state
 * of its own. Fighters reach the controls inside the events, while requests such as resuming,
 * leaving or casting go to the service.
 */
#include "game/features/battle/hud/HudMediators.h"

#include "game/events/TutorialEvents.h"
#include "game/features/battle/events/BattleEvents.h"
#include "game/features/battle/events/SkillEvents.h"
#include "game/features/battle/models/BattleModel.h"

namespace tarrowind {

void BattlePauseBarMediator::initialize()
{
    addContextListener(InitBattleEvent::TYPE, [this] {
        view().resumeClickedSignal.add(*this, [this] { _battleService->setState(BattleService::BATTLE); });
        view().exitClickedSignal.add(*this, [this] { _battleService->setState(BattleService::EXIT); });
    });
}

void BattleTargetDrawLayerMediator::initialize()
{
    // Players and enemies arrive in separate events, and each replaces the layer's whole list, so
    // new enemies take the place of the earlier ones.
    addContextListener(InitBattleEvent::TYPE,
                       [this](const InitBattleEvent& event) { view().addPlayers(event.players); });
    addContextListener(AddEnemiesEvent::TYPE,
                       [this](const AddEnemiesEvent& event) { view().addEnemies(event.enemies); });
    addContextListener(BattleStateEvent::STATE_CHANGE, [this](const BattleStateEvent& event) {
        // Targets can also be chosen during a pause. Any other state ends detection and drops a
        // drag in progress.
        if (event.state == BattleService::BATTLE || event.state == BattleService::BATTLE_PAUSE)
            view().enableDetection();
        else
            view().disableDetection();
    });
}

void SkillBarMediator::initialize()
{
    addContextListener(BattleStateEvent::STATE_CHANGE,
                       [this](const BattleStateEvent& event) { view().onBattleStateChange(event.state); });
    // A refresh rebuilds the row of icons from the fighters it carries.
    addContextListener(RefreshBattleUIEvent::TYPE,
                       [this](const RefreshBattleUIEvent& event) { view().init(event.playerChars); });
    addContextListener(EnemyDeadEvent::TYPE, [this](const EnemyDeadEvent& event) { view().onEnemyDead(*event.enemy); });
    addViewListener(UseSkillButtonClickedEvent::TYPE, [this](const UseSkillButtonClickedEvent& event) {
        // The tutorial hears of the tap before the service starts on the skill.
        dispatch(Event(SkillAttackTutorialEvents::SKILL_BUTTON_CLICKED));
        _battleService->onPlayerUsesSkill(*event.player);
    });
}

void BattleAttackTimerBarMediator::initialize()
{
    addContextListener(RefreshBattleUIEvent::TYPE, [this](const RefreshBattleUIEvent& event) {
        view().refreshTimerBar(event.playerChars, event.enemyChars);
    });
}

void DropsLayerMediator::initialize()
{
    addContextListener(EnemyDeadEvent::TYPE, [this](const EnemyDeadEvent& event) {
        // The second argument is false in a PVP battle and true in others.
        view().playDropAnimation(*event.enemy, !_battleService->model().isPVP());
    });
    addContextListener(SetDroppedRewardsNumEvent::TYPE,
                       [this](const SetDroppedRewardsNumEvent& event) { view().setNumRewards(event.numRewards); });
}

} // namespace tarrowind
