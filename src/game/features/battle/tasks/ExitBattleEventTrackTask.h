#pragma once

#include "game/tasks/Task.h"

namespace tarrowind {

class BattleModel;

/// Sends the usage event of a battle's end.
class ExitBattleEventTrackTask final : public Task {
public:
    explicit ExitBattleEventTrackTask(bool isWin) : _isWin(isWin) {}

    void execute() override;
    std::string getLabel() const override;

private:
    Inject<BattleModel> _battleModel{*this};
    bool _isWin;
};

} // namespace tarrowind
