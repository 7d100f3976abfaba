#pragma once

#include "game/tasks/AsyncTask.h"

namespace tarrowind {

/// Asks the player to rate the game when that is due. Not built yet: it completes at once.
class ShowAppRatingPopUpAsyncTask final : public AsyncTask {
public:
    void execute() override { dispatchCompleteSignal(); }
};

} // namespace tarrowind
