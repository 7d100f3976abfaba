#pragma once

#include "game/tasks/AsyncTask.h"

namespace tarrowind {

/// Opens the daily-reward calendar when a reward is due. Not built yet: it completes at once.
class ShowDailyRewardTask final : public AsyncTask {
public:
    void execute() override { dispatchCompleteSignal(); }
};

} // namespace tarrowind
