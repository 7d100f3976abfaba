#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tarrowind::contentcompiler {

/// Compiles `contentFolder`, by the schema of the checkout at `root`, into `outputFolder`, and returns the warnings.
/// For bad content it writes nothing and throws an error with a line for each mistake.
std::vector<std::string> compileContent(const std::filesystem::path& root, const std::filesystem::path& contentFolder,
                                        const std::filesystem::path& outputFolder);

} // namespace tarrowind::contentcompiler
