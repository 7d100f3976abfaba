#pragma once

#include "game/tasks/AsyncTask.h"

namespace tarrowind {

/// Takes the levels that the player has earned, and celebrates the last of them.
class LevelUpCheckASyncTask final : public AsyncTask {
public:
    void execute() override;
};

} // namespace tarrowind
