#pragma once

#include "game/tasks/AsyncTask.h"

namespace tarrowind {

/// Takes the levels that the player has earned, and celebrates them. Not built yet: it completes at once.
class LevelUpCheckASyncTask final : public AsyncTask {
public:
    void execute() override { dispatchCompleteSignal(); }
};

} // namespace tarrowind
