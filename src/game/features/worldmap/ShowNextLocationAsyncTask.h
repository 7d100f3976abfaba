#pragma once

#include "game/tasks/AsyncTask.h"

namespace tarrowind {

/// Has the map reveal the newly unlocked location, and waits until the player has seen it.
class ShowNextLocationAsyncTask final : public AsyncTask {
public:
    void execute() override;
    std::string getLabel() const override { return "ShowNextLocationAsyncTask - EXECUTE!"; }
};

} // namespace tarrowind
