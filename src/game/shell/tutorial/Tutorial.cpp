#include "game/shell/tutorial/Tutorial.h"

#include "game/core/Debug.h"
#include "game/core/GameMonitor.h"

namespace tarrowind {

bool Tutorial::activateTutorial(std::string_view)
{
    return false;
}

bool Tutorial::isInTutorialState(std::string_view, std::string_view)
{
    return false;
}

bool Tutorial::showStep(std::string_view stepId, std::optional<Rect>, std::shared_ptr<DisplayObject>)
{
    Debug::log("ActiveTutorial There is no active tutorial " + std::string(stepId));
    return false;
}

void Tutorial::onStepComplete(Callback<std::string>)
{
    Debug::logWarning("Tutorial There is no active tutorial to bind a step complete event to.");
}

void Tutorial::completeStepManual(std::string_view stepId)
{
    Debug::logWarning("ActiveTutorial There is no instance of this class to complete manual step " +
                      std::string(stepId));
}

void Tutorial::deActivateTutorial()
{
    GameMonitor::isInTutorial = false;
}

} // namespace tarrowind
