#pragma once

#include "game/model/tutorial/TutorialInfo.h"

namespace tarrowind {

/// The client's own table of guided tutorials. The server only keeps which of them a player has finished.
struct TutorialModel {
    /// In the order in which the game names them.
    static const std::vector<TutorialEntry>& tutorials();
};

} // namespace tarrowind
