/*
 * Stacks the battlefield's layers and the controls in one drawing order, and shows or hides
 * controls and enemies as the battle's state changes. It also runs the drawing of a skill gesture:
 * detectGesture() opens a draw layer, which ends either in a score and a celebration or in a
 * cancel, and both ways meet in removeDrawLayer(). The player's choices leave the scene as
 * signals. onInitialize() must have run before the other methods, as they use the children it
 * makes without checking them; only the autoplay switch, the draw layer and the celebration are
 * tested for null.
 */
#include "game/features/battle/scene/BattleScene.h"

#include "engine/display/Touch.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/core/Constants.h"
#include "game/events/TutorialEvents.h"
#include "game/features/battle/BattleService.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/drops/DropsLayer.h"
#include "game/features/battle/gestures/BattleSkillSelectLayer.h"
#include "game/features/battle/gestures/SkillDrawLayer.h"
#include "game/features/battle/hud/AutoPlaySwitch.h"
#include "game/features/battle/hud/BattleAttackTimerBar.h"
#include "game/features/battle/hud/BattlePauseBar.h"
#include "game/features/battle/hud/BattleTargetDrawLayer.h"
#include "game/features/battle/hud/HudButton.h"
#include "game/features/battle/hud/SkillBar.h"
#include "game/features/battle/scene/Battlefield.h"
#include "game/features/battle/scene/GestureCelebration.h"
#include "game/features/battle/tarot/BattleTarotLayer.h"
#include "game/shell/tutorial/Tutorial.h"
#include "game/transfer/LocalStorage.h"
#include "game/ui/TileMap.h"
#include "game/ui/controls/CharacterGraphic.h"
#include "game/utils/AnimationClockController.h"
#include "game/utils/DeviceHelper.h"

namespace tarrowind {

// Children added later are drawn over earlier ones, so these calls run from back to front. The
// battlefield's four layers are added one by one because the skill selection has to lie between
// the background and the fighters, and the drops and controls above the foreground.
void BattleScene::onInitialize()
{
    setLayout(AnchorLayout{});
    _field = make<Battlefield>();

    addChild(_field->background);
    _skillSelectLayer = addChild(make<BattleSkillSelectLayer>());
    addChild(_field->fighterLayer);
    addChild(_field->particleLayer);
    addChild(_field->foreground);
    addChild(make<DropsLayer>());
    _attackTimerBar = addChild(make<BattleAttackTimerBar>());
    addSkillBar();
    addChild(make<BattleTargetDrawLayer>());
    addPauseControls();
    _drawContainer = addChild(make<Container>());
    addCancelSkillButton();
    addChild(make<BattleTarotLayer>());
}

void BattleScene::addSkillBar()
{
    constexpr double TABLET_SCALE = 0.75;
    // The icons' glows may reach over the edge.
    constexpr double BOTTOM = -10;

    _skillBar = addChild(make<SkillBar>());
    _skillBar->setScale(DeviceHelper::isTablet() ? TABLET_SCALE : 1);
    // The overhang shrinks with the bar: 10 at full size, 7.5 at the tablet's scale of 0.75.
    setLayoutData(*_skillBar, AnchorLayoutData{.bottom = BOTTOM * _skillBar->scaleY(), .horizontalCenter = 0});
}

void BattleScene::addPauseControls()
{
    _pauseButton = addChild(make<HudButton>("pause", "button_pause", "button_paused-pressed"));
    _pauseButton->centerOn({DeviceHelper::gameWidth() - BattlePauseBar::BUTTON_INSET, BattlePauseBar::HEIGHT / 2.0});
    // Stays hidden until onBattleStateChanged() reports the fighting state.
    _pauseButton->setVisible(false);
    _pauseButton->onTriggered.add(*this, [this] { pauseClickedSignal.dispatch(); });
    _pauseBar = addChild(make<BattlePauseBar>());
}

void BattleScene::addCancelSkillButton()
{
    _cancelSkillButton = addChild(make<HudButton>("cancelSkill", "button-cancelSkill", "button-cancelSkillPressed"));
    // Worked out from the button's own size, so that its right and bottom edges keep the margin:
    // on a width of 1000, a button 80 wide starts at 904.
    _cancelSkillButton->setPosition(DeviceHelper::gameWidth() - CORNER_MARGIN - _cancelSkillButton->width(),
                                    DeviceHelper::gameHeight() - CORNER_MARGIN - _cancelSkillButton->height());
    _cancelSkillButton->setVisible(false);
    _cancelSkillButton->onTriggered.add(*this, &BattleScene::onCancelSkillClicked);
    // Otherwise a tap on it would also be a stroke of the gesture, or the choice of a target.
    _cancelSkillButton->addEventListener(TouchEvent::TOUCH, *this,
                                         [](const TouchEvent& event) { event.stopPropagation(); });
}

void BattleScene::setup(const InitBattleEvent& event)
{
    _field->setup(event);
}

void BattleScene::addEnemies(const Characters& enemies)
{
    // Replaces the list, so showEnemies() and hideEnemies() reach just the group added last. The
    // graphics of earlier groups are not taken off the field here.
    _enemies = enemies;
    _field->placeFighters(enemies);
}

void BattleScene::setBackgroundX(double x)
{
    _field->scrollTo(x);
}

// The pause button and the autoplay switch follow the fighting state alone. A pause returns early,
// because each other state takes the pause bar away. A dialogue then also decides whether the
// enemies are seen.
void BattleScene::onBattleStateChanged(std::string_view state, const BattleStateExtra& extra)
{
    const bool isFighting = state == BattleService::BATTLE;
    _pauseButton->setVisible(isFighting);
    if (_autoPlaySwitch)
        _autoPlaySwitch->setAvailable(isFighting);

    // Null when the extra data holds something other than a bool, and the two states read that
    // differently. A pause shows its bar only for an explicit true; a dialogue hides the enemies
    // only for an explicit false.
    const bool* const flag = std::get_if<bool>(&extra);
    if (state == BattleService::BATTLE_PAUSE) {
        if (flag && *flag)
            _pauseBar->show();
        showEnemies();
        return;
    }

    hidePauseBar();
    if (state != BattleService::DIALOGUE)
        return;
    if (flag && !*flag)
        hideEnemies();
    else
        showEnemies();
}

void BattleScene::createAutoPlayButton(bool selected)
{
    // The starting state goes in before the listener is added, so creating the switch dispatches
    // nothing. BattleSceneMediator turns autoplay on itself when the stored choice was on.
    _autoPlaySwitch = addChild(make<AutoPlaySwitch>(selected));
    _autoPlaySwitch->setPosition(CORNER_MARGIN, (BattlePauseBar::HEIGHT - AutoPlaySwitch::SIZE.height) / 2);
    _autoPlaySwitch->changed.add(*this, [this] {
        const bool on = _autoPlaySwitch->isSelected();
        autoPlayClicked.dispatch(on);
        // BattleSceneMediator::offerAutoPlay() compares the stored text with "true", so the two
        // spellings must stay in step.
        LocalStorage::storeMessage(LocalStorage::PREF_AUTO_PLAY_ON, on ? "true" : "false");
    });
}

void BattleScene::detectGesture(const std::shared_ptr<Character>& player)
{
    // The last gesture's layer may still be fading out, and the end of that fade empties the
    // container. Without stopping it first, it would remove the new layer too. Alpha and touch are
    // then restored, since removeDrawLayer() has changed both.
    AnimationClockController::removeAnimations(*_drawContainer);
    clearDrawContainer();
    _drawContainer->setAlpha(1);
    _drawContainer->setTouchable(true);

    _drawLayer = make<SkillDrawLayer>(player, Callback<double>{*this, &BattleScene::onGestureScored});
    // The cancel button waits until the layer has loaded. Where a target is chosen first, the
    // mediator has already shown it.
    _drawLayer->isLoaded.addOnce(*this, &BattleScene::showCancelSkillButton);
    _drawContainer->addChild(_drawLayer);
}

void BattleScene::showCancelSkillButton()
{
    _cancelSkillButton->setVisible(true);
}

void BattleScene::onGestureScored(double score)
{
    // The pointer is not reset when a celebration ends by itself, so this may also meet one that
    // has already left the scene.
    if (_celebration)
        _celebration->removeFromParent(true);
    _celebration = addChild(make<GestureCelebration>(score));
    _celebration->setPosition(DeviceHelper::gameWidth() / 2, DeviceHelper::gameHeight() / 2);
    removeDrawLayer();
}

// The button's visibility is the only record that a skill is pending. Hiding it for another reason
// would make this method do nothing.
void BattleScene::cancelAwaitedSkill()
{
    // The button is offered from the choice of a target until the gesture is drawn.
    if (_cancelSkillButton->visible())
        onCancelSkillClicked();
}

void BattleScene::onCancelSkillClicked()
{
    // Null while a target is still being chosen, as the draw layer exists only during the gesture.
    // One handler serves both stages, and so it also stops the selection.
    if (_drawLayer)
        _drawLayer->skillDrawingCancelled();
    _skillSelectLayer->stopSelection();
    cancelSkillClickedSignal.dispatch();
    removeDrawLayer();
}

void BattleScene::removeDrawLayer()
{
    _cancelSkillButton->setVisible(false);
    // Emptying the member first makes a second call harmless: it hides the button and returns. The
    // local pointer keeps the layer for the clean-up below, which matters because
    // onGestureScored() is called by that very layer.
    const auto layer = std::exchange(_drawLayer, nullptr);
    if (!layer)
        return;
    // A layer cancelled while still loading would otherwise bring the cancel button back once it
    // had loaded.
    layer->isLoaded.remove(*this);
    layer->removeListeners();
    // The container takes no touches during the half-second fade. The layer stays its child until
    // the fade has ended and clearDrawContainer() drops it.
    _drawContainer->setTouchable(false);
    AnimationClockController::animate(*_drawContainer, 0.5,
                                      {.alpha = 0, .onComplete = {*this, &BattleScene::clearDrawContainer}});
}

void BattleScene::clearDrawContainer()
{
    _drawContainer->removeChildren(true);
}

void BattleScene::showEnemies()
{
    for (const auto& enemy : _enemies) {
        // Enemies already at full alpha are skipped, so repeated calls start no needless tweens.
        if (enemy->graphic()->alpha() < 1)
            mainScheduler().tween(*enemy->graphic(), 0.35, {.alpha = 1});
    }
}

void BattleScene::hideEnemies()
{
    for (const auto& enemy : _enemies) {
        // A fade-in still running would raise the alpha again after it has been set to 0.
        mainScheduler().removeTweens(*enemy->graphic());
        enemy->graphic()->setAlpha(0);
    }
}

void BattleScene::hidePauseBar()
{
    _pauseBar->hide();
}

void BattleScene::showTutorialStep(const TutorialInfo& tutorial)
{
    const auto& key = tutorial.tutorialKeyName();
    if (key == Constants::TUTORIAL_ACTIVATE_FIRST_BATTLE && Tutorial::isInTutorialState(key))
        showFirstBattleTutorial();
    else if (key == Constants::TUTORIAL_ACTIVATE_PAUSE_MENU && Tutorial::isInTutorialState(key))
        showPauseMenuTutorial();
}

void BattleScene::showFirstBattleTutorial()
{
    // Each step starts only if the one before it was shown. When the dialogue ends, the attack
    // timer bar is lent to the tutorial, and when that step ends, refreshAttackBar() fetches it
    // back.
    if (!Tutorial::showStep(Constants::TUTORIAL_STEP_FIRST_BATTLE_DIALOGUE))
        return;
    const auto explainTimerBar = [this] {
        if (Tutorial::showStep(Constants::TUTORIAL_STEP_FIRST_BATTLE_COOLDOWN_BAR, _attackTimerBar->bounds(),
                               _attackTimerBar))
            Tutorial::onStepComplete({*this, [this] { refreshAttackBar(); }});
    };
    Tutorial::onStepComplete({*this, explainTimerBar});
    showEnemies();
    hidePauseBar();
    _skillBar->show();
}

void BattleScene::showPauseMenuTutorial()
{
    if (!Tutorial::showStep(Constants::TUTORIAL_STEP_FIRST_TIME_PAUSE_DIALOGUE))
        return;
    const auto explainTargets = [this] {
        Tutorial::showStep(Constants::TUTORIAL_STEP_TARGET_SELECTION, std::nullopt, _field->fighterLayer);
    };
    Tutorial::onStepComplete({*this, explainTargets});
}

void BattleScene::refreshAttackBar()
{
    // Does nothing when the bar is already at home, so the mediator may call it on each tutorial
    // end or skip. Inserting at the skill bar's index restores the old order: if the skill bar has
    // moved down to 6, the timer bar takes 6 and pushes it back to 7.
    if (_attackTimerBar->parent() != this)
        addChildAt(_attackTimerBar, getChildIndex(*_skillBar));
}

void BattleScene::onDispose()
{
    _enemies.clear();
    SceneBase::onDispose();
}

} // namespace tarrowind
