#pragma once

#include "base/Event.h"
#include "game/model/tutorial/TutorialInfo.h"

#include <memory>

namespace tarrowind {

/// The application event that does what the step's action asks.
std::shared_ptr<const Event> makeTutorialActionEvent(TutorialAction action);

} // namespace tarrowind
