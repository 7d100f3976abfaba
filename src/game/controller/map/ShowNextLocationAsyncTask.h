#pragma once

#include "game/tasks/AsyncTask.h"

namespace tarrowind {

/// Has the map reveal the newly unlocked location. Not built yet: it completes at once.
class ShowNextLocationAsyncTask final : public AsyncTask {
public:
    void execute() override { dispatchCompleteSignal(); }
};

} // namespace tarrowind
