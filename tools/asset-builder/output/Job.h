#pragma once

#include "asset-builder/output/Files.h"

#include <functional>

namespace tarrowind::assetbuilder {

/// One unit of slow work, whose files depend on nothing but `input`.
struct Job {
    /// The sheet and line that asked for it.
    std::string place;
    /// What the game will ask for: a folder, a slash and an asset's name.
    std::vector<std::string> names;
    std::string input;
    std::function<std::vector<File>()> run;
    /// Slow jobs start first, so that none is left running alone at the end.
    bool isSlow = false;
};

} // namespace tarrowind::assetbuilder
