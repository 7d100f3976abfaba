#pragma once

#include "game/tasks/AsyncTask.h"

namespace tarrowind {

/// Announces the player's results in finished leaderboard periods. Not built yet: it completes at once.
class LeaderBoardWinPopUpAsyncTask final : public AsyncTask {
public:
    void execute() override { dispatchCompleteSignal(); }
};

} // namespace tarrowind
