#pragma once

#include "game/events/TutorialEvents.h"
#include "game/ui/SpriteBase.h"

#include <optional>

namespace tarrowind {

class TutorialStepView;

/// The tutorial that runs: it walks its steps in the table's order, as the screens ask for them, and finishes
/// the tutorial with the last one. The child of the tutorial layer while it runs.
class ActiveTutorial final : public SpriteBase {
public:
    /// Dispatched on itself, not bubbling; its mediator puts them on the bus.
    static constexpr EventType<TutorialEvent> SKIP_TUTORIALS{"SKIP_TUTORIALS"};
    static constexpr EventType<TutorialStepEvent> STEP_COMPLETE{"STEP_COMPLETE"};

    explicit ActiveTutorial(TutorialInfo info);

    /// Shows the next step if it has that id.
    bool showStep(const std::string& stepId, std::optional<Rect> focusRect,
                  std::shared_ptr<DisplayObject> objectToShow);
    /// Completes the step on screen if it has that id, without its action events.
    void completeStep(const std::string& stepId);
    /// One-shot: runs at the next step's completion.
    void addStepCompleteCallback(Callback<std::string> callback) { _stepCompleteSignal.push_back(std::move(callback)); }

    const std::string& tutorialKeyName() const { return _tutorialInfo.tutorialKeyName(); }
    const TutorialInfo& tutorialInfo() const { return _tutorialInfo; }
    bool isComplete() const { return _isComplete; }
    /// The step on screen, or else the one to be shown next; null when none is left.
    const TutorialStepInfo* nextStep() const;

protected:
    void onDispose() override;

private:
    void removeStep();
    void skip();
    void completeTutorial();

    TutorialInfo _tutorialInfo;
    std::shared_ptr<TutorialStepView> _step;
    std::vector<std::string> _progress;
    std::vector<Callback<std::string>> _stepCompleteSignal;
    bool _isComplete = false;
};

} // namespace tarrowind
