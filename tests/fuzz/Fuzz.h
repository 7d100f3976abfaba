#pragma once

#include "base/Object.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tarrowind {

/// Each target defines this. It catches the errors that bad input should give; anything else is a finding.
void fuzz(std::string_view input);

inline void require(bool condition, const char* promise)
{
    if (!condition) {
        std::fprintf(stderr, "Broken: %s\n", promise);
        std::abort();
    }
}

} // namespace tarrowind

// A target is a single source file, so its entry point can be defined here.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tarrowind::fuzz({reinterpret_cast<const char*>(data), size});
    // The game frees what was let go at the end of a loop's turn; an input is one turn, or objects would pile up
    // over the search.
    tarrowind::freeReleased();
    return 0;
}
