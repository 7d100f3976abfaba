#include "game/shell/tutorial/ActiveTutorial.h"

#include "engine/display/Stage.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/core/EventTracker.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/services/AdjustAnalyticsService.h"
#include "game/shell/tutorial/TutorialStepView.h"

namespace tarrowind {

ActiveTutorial::ActiveTutorial(TutorialInfo info) : SpriteBase(true), _tutorialInfo(std::move(info)) {}

const TutorialStepInfo* ActiveTutorial::nextStep() const
{
    const auto& steps = _tutorialInfo.steps();
    return _progress.size() < steps.size() ? &steps[_progress.size()] : nullptr;
}

bool ActiveTutorial::showStep(const std::string& stepId, std::optional<Rect> focusRect,
                              std::shared_ptr<DisplayObject> objectToShow)
{
    const auto* step = nextStep();
    // A step that is on screen already is not shown twice.
    if (!step || step->id != stepId || _step)
        return false;
    auto view = TutorialStepView::createStep(*step, focusRect, std::move(objectToShow));
    if (!view)
        return false;
    _step = view;
    _step->skipSignal.addOnce(*this, &ActiveTutorial::skip);
    _step->stepComplete.addOnce(*this, [this](const std::string& id) { completeStep(id); });
    addChild(_step);
    return true;
}

void ActiveTutorial::completeStep(const std::string& stepId)
{
    if (!_step || _step->stepId() != stepId)
        return;
    EventTracker::logEvent(Constants::EVENT_TUTORIAL_STEP_COMPLETE,
                           {{"tutorialToken", tutorialKeyName()}, {"tutorialStep", stepId}});
    removeStep();
    // Before the callbacks, so that one of them may show the next step at once.
    _progress.push_back(stepId);
    for (const auto& callback : std::exchange(_stepCompleteSignal, {}))
        callback(stepId);
    dispatchEvent(TutorialStepEvent(STEP_COMPLETE, stepId));
    // A reload may have taken the tutorial away meanwhile.
    if (!isDisposed() && !nextStep() && !_isComplete)
        completeTutorial();
}

void ActiveTutorial::completeTutorial()
{
    _isComplete = true;
    if (stage())
        stage()->setTouchable(true);
    const auto& key = tutorialKeyName();
    if (key == Constants::TUTORIAL_ACTIVATE_CALL_TO_ARMS)
        AdjustAnalyticsService::trackEvent(Constants::ADJUST_EVENT_TUTORIAL);
    Debug::log("Tutorial complete: " + key, Debug::CHANNEL_TUTORIAL);
    if (auto* player = AccountManager::instance().player())
        player->finishOnboarding({key});
    EventTracker::logEvent(Constants::EVENT_TUTORIAL_COMPLETE, {{"tutorialToken", key}});
    dispatchEvent(TutorialEvent(TutorialEvent::COMPLETE, _tutorialInfo));
}

void ActiveTutorial::skip()
{
    removeStep();
    EventTracker::logEvent(Constants::EVENT_TUTORIALS_SKIPPED);
    // The skip goes through the bus before the tutorial ends, so that every screen that waited for a step
    // hears both; step callbacks do not run.
    const TutorialInfo info = _tutorialInfo;
    dispatchEvent(TutorialEvent(SKIP_TUTORIALS, info));
    dispatchEvent(TutorialEvent(TutorialEvent::COMPLETE, info));
}

void ActiveTutorial::removeStep()
{
    if (const auto step = std::exchange(_step, nullptr))
        step->removeFromParent(true);
}

void ActiveTutorial::onDispose()
{
    _stepCompleteSignal.clear();
    removeStep();
    SpriteBase::onDispose();
}

} // namespace tarrowind
