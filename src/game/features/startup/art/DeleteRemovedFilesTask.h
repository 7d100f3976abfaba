#pragma once

#include "game/tasks/Task.h"

namespace tarrowind {

/// Deletes the files of art that a patch lists as obsolete, and then the list.
class DeleteRemovedFilesTask final : public Task {
public:
    void execute() override;

private:
    static void deleteListedFile(const std::string& line);
};

} // namespace tarrowind
