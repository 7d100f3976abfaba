#pragma once

#include <cstdlib>
#include <string>

/// The tests of this folder are short by default. `scripts/soak` makes them long through the environment.
namespace tarrowind {

inline int soakSetting(const char* variable, int shortValue)
{
    const char* const text = std::getenv(variable);
    return text ? std::stoi(text) : shortValue;
}

/// The same seed gives the same run.
inline int soakSeed()
{
    return soakSetting("SOAK_SEED", 1);
}

} // namespace tarrowind
