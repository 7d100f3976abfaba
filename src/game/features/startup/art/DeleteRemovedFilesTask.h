#pragma once

#include "game/tasks/Task.h"

namespace tarrowind {

/// Deletes the files that a patch lists as obsolete, and then the list.
class DeleteRemovedFilesTask final : public Task {
public:
    void execute() override;

private:
    static constexpr char LIST_NAME[] = "deletedFiles.txt";

    static void deleteListedFile(const std::string& line);
};

} // namespace tarrowind
