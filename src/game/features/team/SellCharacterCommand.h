#pragma once

#include "engine/context/Command.h"
#include "game/features/team/SellCharacterEvent.h"

namespace tarrowind {

/// Asks for confirmation, then sells the card and leaves its screen.
class SellCharacterCommand final : public Command {
public:
    void execute() override;

private:
    void sell(int cardId);

    InjectEvent<SellCharacterEvent> _event{*this};
};

} // namespace tarrowind
