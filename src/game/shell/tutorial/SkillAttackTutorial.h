#pragma once

#include "base/Event.h"

namespace tarrowind {

/// The tutorial on casting a skill. It is not built yet, so nothing listens for its event.
struct SkillAttackTutorial {
    static constexpr EventType<Event> SKILL_BUTTON_CLICKED{"COMPLETE_TUTORIAL_STEP"};
};

} // namespace tarrowind
