#pragma once

#include "game/features/battle/battlestate/BattleStateExtra.h"
#include "game/ui/SceneBase.h"

namespace tarrowind {

class AutoPlaySwitch;
class BattleAttackTimerBar;
class BattlePauseBar;
class BattleSkillSelectLayer;
class Battlefield;
class GestureCelebration;
class HudButton;
class SkillBar;
class SkillDrawLayer;
struct InitBattleEvent;
class TutorialInfo;

/// Where a battle is fought: the field, and the controls over it. It computes nothing of the fight.
class BattleScene final : public SceneBase {
public:
    BattleScene() : SceneBase(BATTLE) {}

    Signal<> pauseClickedSignal;
    Signal<> cancelSkillClickedSignal;
    /// With the switch's new state.
    Signal<bool> autoPlayClicked;

    void setup(const InitBattleEvent& event);
    void addEnemies(const Characters& enemies);
    void setBackgroundX(double x);
    void onBattleStateChanged(std::string_view state, const BattleStateExtra& extra);
    void createAutoPlayButton(bool selected);

    /// Has the player draw the gesture for that fighter's skill.
    void detectGesture(const std::shared_ptr<Character>& player);
    void showCancelSkillButton();
    /// Withdraws a skill whose target or gesture is still awaited, as its cancel button does; nothing otherwise.
    void cancelAwaitedSkill();

    void showEnemies();
    void hideEnemies();
    void hidePauseBar();

    /// Plays the scene's part in a tutorial that has just started.
    void showTutorialStep(const TutorialInfo& tutorial);
    /// Takes the attack timer bar back from a tutorial that has borrowed it.
    void refreshAttackBar();

private:
    static constexpr double CORNER_MARGIN = 16;

    void onInitialize() override;
    void addSkillBar();
    void addPauseControls();
    void addCancelSkillButton();

    void onGestureScored(double score);
    void onCancelSkillClicked();
    void removeDrawLayer();
    void clearDrawContainer();

    void showFirstBattleTutorial();
    void showPauseMenuTutorial();
    void onDispose() override;

    std::shared_ptr<Battlefield> _field;
    Characters _enemies;

    std::shared_ptr<BattleSkillSelectLayer> _skillSelectLayer;
    std::shared_ptr<BattleAttackTimerBar> _attackTimerBar;
    std::shared_ptr<SkillBar> _skillBar;
    std::shared_ptr<HudButton> _pauseButton;
    std::shared_ptr<BattlePauseBar> _pauseBar;
    std::shared_ptr<Container> _drawContainer;
    std::shared_ptr<HudButton> _cancelSkillButton;
    // These three may be null.
    std::shared_ptr<AutoPlaySwitch> _autoPlaySwitch;
    std::shared_ptr<SkillDrawLayer> _drawLayer;
    std::shared_ptr<GestureCelebration> _celebration;
};

} // namespace tarrowind
