#pragma once

#include "game/events/MapLocationEvent.h"
#include "game/tasks/BatchCommand.h"

namespace tarrowind {

/// Takes the player from a location's attack button into its running fight.
class BattleEnterCommand final : public BatchCommand {
public:
    BattleEnterCommand() : BatchCommand(SEQUENCE) {}

    void execute() override;

private:
    bool mayEnter() const;
    void addEntry();

    InjectEvent<MapLocationEvent> _event{*this};
};

} // namespace tarrowind
