/*
 * Static calls from the screens look up the current layer in global state and hand over to its
 * running tutorial; without one they refuse or only log. A start checks its conditions, blocks the
 * stage's touches, creates the tutorial, announces it and then adds it to the layer. The end
 * clears the in-tutorial flag, removes the tutorial and gives the touches back.
 */
#include "game/shell/tutorial/Tutorial.h"

#include "engine/display/Stage.h"
#include "game/core/Debug.h"
#include "game/core/GameMonitor.h"
#include "game/core/Globals.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/shell/tutorial/ActiveTutorial.h"

namespace tarrowind {

namespace {

struct TutorialState {
    // Not owned: the layer's constructor sets it and its disposal clears it.
    Tutorial* layer = nullptr;
    bool enabled = true;
};

TutorialState& state()
{
    return global<TutorialState>();
}

// Does nothing while the object is off the stage.
void setStageTouchable(const DisplayObject* anywhere, bool touchable)
{
    if (anywhere && anywhere->stage())
        anywhere->stage()->setTouchable(touchable);
}

} // namespace

bool& Tutorial::TUTORIALS_ENABLED()
{
    return state().enabled;
}

Tutorial::Tutorial()
{
    state().layer = this;
}

Tutorial* Tutorial::layer()
{
    return state().layer;
}

void Tutorial::onDispose()
{
    deactivateTutorial();
    // A newer layer may have registered itself already; an older one that is disposed after it
    // must not clear that entry.
    if (state().layer == this)
        state().layer = nullptr;
    Container::onDispose();
}

bool Tutorial::activateTutorial(std::string_view key)
{
    const auto* player = AccountManager::instance().player();
    // The flag refuses a second tutorial while one runs, and the token refuses one that the player
    // has finished.
    const bool allowed = !GameMonitor::isInTutorial() && player && !player->playerTokens().hasOnBoardingToken(key) &&
                         TUTORIALS_ENABLED();
    if (!allowed)
        return false;
    const auto* info = GameContent::instance().getTutorialContent(key);
    auto* tutorials = layer();
    if (!info || !tutorials)
        return false;
    // Comes after all checks, so a refused start leaves the touches as they were.
    setStageTouchable(tutorials, false);
    tutorials->activateTutorial(*info);
    return true;
}

void Tutorial::activateTutorial(const TutorialInfo& info)
{
    // Set before the announcement, so a listener that tries to start another tutorial is refused.
    GameMonitor::isInTutorial() = true;
    Debug::log("Tutorial Active: " + info.tutorialKeyName(), Debug::CHANNEL_TUTORIAL);
    _activeTutorial = make<ActiveTutorial>(info);
    // Listeners may ask for the first step at once; it shows when the tutorial joins the layer.
    dispatchEvent(TutorialEvent(TUTORIAL_ACTIVATED, info));
    // A listener may have ended the tutorial during the dispatch, which empties the pointer.
    if (_activeTutorial)
        addChild(_activeTutorial);
}

// May be called with no tutorial running; it then just resets the flag and the touches.
void Tutorial::deactivateTutorial()
{
    GameMonitor::isInTutorial() = false;
    // The member is emptied before the removal, so calls made during it find no running tutorial.
    if (const auto tutorial = std::exchange(_activeTutorial, nullptr)) {
        Debug::log("Removing tutorial: " + tutorial->tutorialKeyName(), Debug::CHANNEL_TUTORIAL);
        tutorial->removeFromParent(true);
    }
    setStageTouchable(this, true);
}

bool Tutorial::isInTutorialState(std::string_view key, std::string_view stepId)
{
    const auto* tutorials = layer();
    const auto* running = tutorials ? tutorials->activeTutorial() : nullptr;
    if (!running || running->tutorialKeyName() != key)
        return false;
    if (stepId.empty())
        return true;
    // A step counts as next until it completes, even while on screen. With steps "a" and "b",
    // asking for "b" gives false until "a" is completed; after "b" no step matches.
    const auto* next = running->nextStep();
    return next && next->id == stepId;
}

bool Tutorial::showStep(std::string_view stepId, std::optional<Rect> focusRect,
                        std::shared_ptr<DisplayObject> objectToShow)
{
    auto* tutorials = layer();
    auto* running = tutorials ? tutorials->activeTutorial() : nullptr;
    if (!running) {
        Debug::log("ActiveTutorial There is no active tutorial " + std::string(stepId));
        return false;
    }
    return running->showStep(std::string(stepId), focusRect, std::move(objectToShow));
}

void Tutorial::onStepComplete(Callback<std::string> callback)
{
    auto* tutorials = layer();
    auto* running = tutorials ? tutorials->activeTutorial() : nullptr;
    // Without a running tutorial the callback is dropped, not kept for the next one.
    if (!running) {
        Debug::logWarning("Tutorial There is no active tutorial to bind a step complete event to.");
        return;
    }
    running->addStepCompleteCallback(std::move(callback));
}

void Tutorial::completeStepManual(std::string_view stepId)
{
    auto* tutorials = layer();
    auto* running = tutorials ? tutorials->activeTutorial() : nullptr;
    if (!running) {
        Debug::logWarning("ActiveTutorial There is no instance of this class to complete manual step " +
                          std::string(stepId));
        return;
    }
    running->completeStep(std::string(stepId));
}

void Tutorial::deActivateTutorial()
{
    if (auto* tutorials = layer())
        tutorials->deactivateTutorial();
    else
        GameMonitor::isInTutorial() = false;
}

} // namespace tarrowind
