#pragma once

#include "game/tasks/AsyncTask.h"

namespace tarrowind {

/// Signs the player in and loads the game, from any state. Not built yet: it completes at once.
class GameLoginAndLoadCommand final : public AsyncTask {
public:
    void execute() override { dispatchCompleteSignal(); }
};

} // namespace tarrowind
