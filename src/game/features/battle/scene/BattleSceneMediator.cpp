#include "game/features/battle/scene/BattleSceneMediator.h"

#include "game/events/TutorialEvents.h"
#include "game/features/battle/events/BattleEvents.h"
#include "game/features/battle/events/SkillEvents.h"
#include "game/transfer/LocalStorage.h"

namespace tarrowind {

void BattleSceneMediator::initialize()
{
    addContextListener(InitBattleEvent::TYPE, [this](const InitBattleEvent& event) { onInitBattle(event); });
    addContextListener(BattleStateEvent::STATE_CHANGE, [this](const BattleStateEvent& event) {
        view().onBattleStateChanged(event.state, event.extraData);
    });
    addContextListener(MoveBackgroundEvent::TYPE,
                       [this](const MoveBackgroundEvent& event) { view().setBackgroundX(event.xVal); });
    addContextListener(AddEnemiesEvent::TYPE,
                       [this](const AddEnemiesEvent& event) { view().addEnemies(event.enemies); });

    addContextListener(SelectSkillTargetEvent::TYPE, [this] { view().showCancelSkillButton(); });
    addContextListener(DrawSkillGestureEvent::TYPE,
                       [this](const DrawSkillGestureEvent& event) { view().detectGesture(event.player); });

    addContextListener(TutorialEvent::ACTIVATED,
                       [this](const TutorialEvent& event) { view().showTutorialStep(event.tutorialInfo); });
    // A tutorial that is skipped never completes the step that has borrowed the bar.
    addContextListener(TutorialEvent::COMPLETE, [this] { view().refreshAttackBar(); });
    // A skip in the middle of a battle step lets the battle go on, and so ends a skill that a step explained while it
    // waited for its target: the fight would otherwise run on under the choice.
    addContextListener(ResumeBattleEvent::TYPE, [this] {
        view().cancelAwaitedSkill();
        _battleService->setState(BattleService::BATTLE);
    });
    addContextListener(TutorialEvent::SKIP_TUTORIALS, [this] { view().refreshAttackBar(); });
}

void BattleSceneMediator::onInitBattle(const InitBattleEvent& event)
{
    view().setup(event);
    view().pauseClickedSignal.add(*this, [this] { _battleService->setState(BattleService::BATTLE_PAUSE, true); });
    view().cancelSkillClickedSignal.add(*this, [this] { _battleService->cancelSkill(); });
    if (event.showAutoPlay)
        offerAutoPlay();
}

void BattleSceneMediator::offerAutoPlay()
{
    const bool wasOn = LocalStorage::retrieveMessage(LocalStorage::PREF_AUTO_PLAY_ON) == "true";
    view().createAutoPlayButton(wasOn);
    if (wasOn)
        _battleService->toggleAutoPlay(true);
    view().autoPlayClicked.add(*this, [this](bool on) { _battleService->toggleAutoPlay(on); });
}

} // namespace tarrowind
