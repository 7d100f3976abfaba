#pragma once

#include "engine/display/Container.h"

namespace tarrowind {

/// The root view's tutorial layer, and the facade through which screens start tutorials and show their steps.
/// The guided tutorials are not built yet: none ever starts, and the facade answers accordingly.
class Tutorial : public Container {
public:
    /// Whether the tutorial has started. Its first step must then be shown within a frame.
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
};

} // namespace tarrowind
