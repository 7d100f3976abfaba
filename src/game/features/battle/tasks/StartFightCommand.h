#pragma once

#include "game/tasks/BatchCommand.h"

namespace tarrowind {

class BattleModel;
class BattleService;

/// From a loaded battle to a running fight: the scene, the music, the dialogue, the tutorial and the tarot cards.
class StartFightCommand final : public BatchCommand {
public:
    enum class Occasion { Entry, Repeat };

    explicit StartFightCommand(Occasion occasion) : BatchCommand(SEQUENCE), _occasion(occasion) {}

    void execute() override;

private:
    Inject<BattleModel> _battleModel{*this};
    Inject<BattleService> _battleService{*this};
    Occasion _occasion;
};

} // namespace tarrowind
