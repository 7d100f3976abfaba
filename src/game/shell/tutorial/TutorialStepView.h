#pragma once

#include "game/ui/SpriteBase.h"

#include <functional>
#include <optional>

namespace tarrowind {

class TutorialStepInfo;

/// One step of the running tutorial on screen. It finds out by itself when it is done, and tells through its
/// signals; the guidance feature makes them.
class TutorialStepView : public SpriteBase {
public:
    using Factory = std::function<std::shared_ptr<TutorialStepView>(
        const TutorialStepInfo& info, std::optional<Rect> focusRect, std::shared_ptr<DisplayObject> objectToShow)>;

    /// What makes the steps. Without it no step can be shown.
    static Factory& factory();
    /// Null without a factory. Nothing shows before the step reaches the stage.
    static std::shared_ptr<TutorialStepView> createStep(const TutorialStepInfo& info, std::optional<Rect> focusRect,
                                                        std::shared_ptr<DisplayObject> objectToShow);

    virtual const std::string& stepId() const = 0;

    /// The player has confirmed that all tutorials are to be skipped.
    Signal<> skipSignal;
    /// With the step's id, after the step's action events went out.
    Signal<std::string> stepComplete;

protected:
    TutorialStepView() : SpriteBase(true) {}

    void onDispose() override
    {
        skipSignal.removeAll();
        stepComplete.removeAll();
        SpriteBase::onDispose();
    }
};

} // namespace tarrowind
