#pragma once

#include "game/tasks/BatchCommand.h"

#include <vector>

namespace tarrowind {

class EnterMapLocationAsyncTask;

/// Goes on into the battle that an entry brought, or, when the entry was withdrawn before it left (its event had
/// ended), back to the menu on the map as leaving a battle does, since there is no battle to load.
class OnwardFromEntryCommand final : public BatchCommand {
public:
    OnwardFromEntryCommand(std::shared_ptr<const EnterMapLocationAsyncTask> entry,
                           std::vector<std::shared_ptr<Task>> onward)
        : BatchCommand(SEQUENCE), _entry(std::move(entry)), _onward(std::move(onward))
    {
    }

    void execute() override;

private:
    std::shared_ptr<const EnterMapLocationAsyncTask> _entry;
    std::vector<std::shared_ptr<Task>> _onward;
};

} // namespace tarrowind
