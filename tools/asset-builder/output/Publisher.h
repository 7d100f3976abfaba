#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tarrowind::assetbuilder {

/// Makes the build folder hold the files of these cache entries and no older ones, and returns the
/// version of the downloadable pack:
///   assets/                             what is packaged with the application
///   pack/                               the downloadable pack, extracted ("SD/" and "common/")
///   previews/                           pictures for people
///   host/art/<version>/full/PC_SD.zip   the pack, with the version in host/art/version.txt
std::string publish(const std::vector<std::filesystem::path>& entries, const std::filesystem::path& output);

} // namespace tarrowind::assetbuilder
