#pragma once

#include "game/tasks/AsyncTask.h"

namespace tarrowind {

/// The story video before a player's first battle. No video is played yet; it is only marked as seen.
class ShowFirstLocationIntro final : public AsyncTask {
public:
    void execute() override;
};

} // namespace tarrowind
