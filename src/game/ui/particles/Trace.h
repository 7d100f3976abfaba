#pragma once

#include <cstdio>
#include <string>

namespace tarrowind {

/// A line for whoever is making an effect. It stays out of the game's log.
inline void traceParticles(const std::string& line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace tarrowind
