#pragma once

#include "base/Callback.h"
#include "engine/display/Container.h"
#include "engine/display/Geometry.h"

#include <optional>
#include <string>

namespace tarrowind {

class ActiveTutorial;
class TutorialInfo;
struct TutorialEvent;

/// The root view's tutorial layer, and the facade through which screens start tutorials and show their steps.
/// At most one tutorial runs at a time; a finished one is an onboarding token of the player and never starts again.
class Tutorial : public Container {
public:
    /// Dispatched on the layer with the tutorial that starts; its mediator tells the bus.
    static constexpr EventType<TutorialEvent> TUTORIAL_ACTIVATED{"TutorialContainer.TUTORIAL_ACTIVATED"};

    /// When off, no tutorial starts. Tests that are not about the tutorials turn it off.
    static bool& TUTORIALS_ENABLED();

    Tutorial();

    /// Whether the tutorial has started. Its first step must then be shown within a frame, as the stage takes
    /// no touches until it is.
    static bool activateTutorial(std::string_view key);
    /// Whether that tutorial runs and, given a step, whether that is its next one.
    static bool isInTutorialState(std::string_view key, std::string_view stepId = {});
    /// Shows the running tutorial's next step if it has that id. The rectangle is on the stage; the object is
    /// lent to the step, which shows it above the dim.
    static bool showStep(std::string_view stepId, std::optional<Rect> focusRect = {},
                         std::shared_ptr<DisplayObject> objectToShow = nullptr);
    /// Calls back once, with the id of the next step that completes.
    static void onStepComplete(Callback<std::string> callback);
    static void completeStepManual(std::string_view stepId);
    /// Removes the running tutorial without finishing it.
    static void deActivateTutorial();

    void activateTutorial(const TutorialInfo& info);
    void deactivateTutorial();
    ActiveTutorial* activeTutorial() const { return _activeTutorial.get(); }

protected:
    void onDispose() override;

private:
    static Tutorial* layer();

    std::shared_ptr<ActiveTutorial> _activeTutorial;
};

} // namespace tarrowind
