#pragma once

#include "game/dialogue/DialogueCheckTasks.h"
#include "game/features/battle/models/BattleModel.h"

namespace tarrowind {

/// The same for the running battle's location and layer.
class DialogueCheckInBattleAsyncTask final : public DialogueFinishedCheckAsyncTask {
public:
    explicit DialogueCheckInBattleAsyncTask(proto::DialogTiggerTypeTO triggerType) : _triggerType(triggerType) {}

    void execute() override;

private:
    Inject<BattleModel> _battleModel{*this};
    proto::DialogTiggerTypeTO _triggerType;
};

} // namespace tarrowind
