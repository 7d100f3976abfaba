#pragma once

#include "game/events/ShowQuickCombatEvent.h"
#include "game/tasks/BatchCommand.h"

namespace tarrowind {

/// One quick combat: the popup and its payment, the rewards, the result scene.
class QuickCommandBatchCommand final : public BatchCommand {
public:
    QuickCommandBatchCommand() : BatchCommand(SEQUENCE, "Quick combat batch command") {}

    void execute() override;

private:
    InjectEvent<ShowQuickCombatEvent> _event{*this};
};

} // namespace tarrowind
