#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tarrowind::assetbuilder {

struct File {
    std::string path;
    std::string bytes;
};

std::string readFile(const std::filesystem::path& path);
/// Makes the folders on the way.
void writeFile(const std::filesystem::path& path, std::string_view bytes);
/// Sorted; none when the folder is missing.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder);

std::string hashOf(std::string_view bytes);
/// The same files always give the same archive.
std::string zip(const std::vector<File>& files);

} // namespace tarrowind::assetbuilder
