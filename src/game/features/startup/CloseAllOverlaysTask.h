#pragma once

#include "game/tasks/Task.h"

namespace tarrowind {

/// Clears away all that lies over the scene: popups, the tutorial, the dialogue and banners.
class CloseAllOverlaysTask final : public Task {
public:
    void execute() override;
};

} // namespace tarrowind
