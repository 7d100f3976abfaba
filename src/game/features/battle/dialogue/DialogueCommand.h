#pragma once

#include "engine/context/Command.h"
#include "game/dialogue/DialogueService.h"
#include "game/events/DialogueEvent.h"
#include "game/features/battle/BattleService.h"

namespace tarrowind {

/// Halts the battle for a dialogue, and marks the dialogue as seen when it has finished.
class DialogueCommand final : public Command {
public:
    void execute() override;

private:
    bool hasOpenedTheBattle() const;
    void startFightSoon();

    InjectEvent<DialogueEvent> _event{*this};
    Inject<DialogueService> _dialogueService{*this};
    Inject<BattleService> _battleService{*this};
};

} // namespace tarrowind
