#pragma once

#include "game/tasks/Task.h"

namespace tarrowind {

/// Deletes the files of art that a patch lists as obsolete, and then the list. A list past its bounds is deleted
/// without acting on any of it.
class DeleteRemovedFilesTask final : public Task {
public:
    void execute() override;

private:
    /// Each is reported to the collector of errors, which would otherwise hear of every line of a long list.
    static constexpr std::size_t MISSING_FILES_REPORTED = 16;

    static void deleteListedFile(const std::string& line, std::size_t& missingCount);
};

} // namespace tarrowind
