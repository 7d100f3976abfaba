#pragma once

#include "proto/ContentSource.h"

namespace tarrowind::contentcompiler {

/// A mistake in the data files, about one id.
struct Problem {
    std::string id;
    std::string message;
};

/// What the compiler writes.
struct CompiledWorld {
    proto::GameContentTO game;
    proto::ServerWorld server;
};

/// Turns the short forms of the data files into whole rows, and adds the regular tables.
CompiledWorld expand(const proto::ContentSource& source, std::vector<Problem>& problems);

} // namespace tarrowind::contentcompiler
