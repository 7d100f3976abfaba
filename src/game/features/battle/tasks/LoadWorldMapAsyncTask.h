#pragma once

#include "game/tasks/AsyncTask.h"

namespace tarrowind {

/// Brings the world map's pack back after a battle.
class LoadWorldMapAsyncTask final : public AsyncTask {
public:
    void execute() override;
};

} // namespace tarrowind
