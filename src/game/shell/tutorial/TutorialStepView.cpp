/*
 * Creates step views through one replaceable factory kept in global state.
 */
#include "game/shell/tutorial/TutorialStepView.h"

#include "game/core/Globals.h"

namespace tarrowind {

TutorialStepView::Factory& TutorialStepView::factory()
{
    return global<Factory>();
}

std::shared_ptr<TutorialStepView> TutorialStepView::createStep(const TutorialStepInfo& info,
                                                               std::optional<Rect> focusRect,
                                                               std::shared_ptr<DisplayObject> objectToShow)
{
    const auto& make = factory();
    // Calling an empty `std::function` would throw, so null is returned instead, and
    // `ActiveTutorial::showStep()` then reports false.
    return make ? make(info, focusRect, std::move(objectToShow)) : nullptr;
}

} // namespace tarrowind
