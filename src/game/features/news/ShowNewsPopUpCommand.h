#pragma once

#include "engine/context/Command.h"

namespace tarrowind {

/// Opens the news page at the player's request, whenever it was last shown.
class ShowNewsPopUpCommand final : public Command {
public:
    void execute() override;
};

} // namespace tarrowind
