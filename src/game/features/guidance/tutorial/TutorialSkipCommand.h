#pragma once

#include "engine/context/Command.h"

namespace tarrowind {

/// The player has confirmed the skip: every tutorial is finished at once, a battle that is shown goes back to
/// fighting, and the map puts back the location buttons that a tutorial took off.
class TutorialSkipCommand final : public Command {
public:
    /// In the order in which the server is told.
    static const std::vector<std::string>& allTutorialKeys();

    void execute() override;
};

} // namespace tarrowind
