#pragma once

#include "engine/context/Command.h"
#include "game/features/collection/tarot/TarotEvents.h"

namespace tarrowind {

/// Equips a tarot card, or puts the equipped one away, and reports it. A card that the profile refuses is
/// not reported: the server would refuse it too.
class EquipTarotCardCommand final : public Command {
public:
    void execute() override;

private:
    InjectEvent<EquipTarotCardEvent> _event{*this};
};

} // namespace tarrowind
