#pragma once

#include "proto/ContentSource.h"

#include <filesystem>
#include <memory>

namespace tarrowind::contentcompiler {

/// The data files, merged in the order of their names.
class SourceFiles {
public:
    /// Reads the schema from the checkout at `root`. Throws for a file that does not parse.
    SourceFiles(const std::filesystem::path& root, const std::filesystem::path& dataFolder);
    ~SourceFiles();

    const proto::ContentSource& merged() const { return _merged; }

    /// "file:line" of the first place that spells the id, or else the data folder.
    std::string locate(const std::string& id) const;

    /// The content in the text format of the data files.
    std::string print(const proto::GameContentTO& content) const;

private:
    class Schema;

    std::unique_ptr<Schema> _schema;
    std::filesystem::path _dataFolder;
    proto::ContentSource _merged;
};

/// The folder's files with that extension, sorted; none when there is no such folder.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder, std::string_view extension);

} // namespace tarrowind::contentcompiler
