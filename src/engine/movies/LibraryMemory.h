#pragma once

#include "base/MemoryBudget.h"

#include <cstdint>

namespace tarrowind {

/// What the loaded animation libraries keep of their descriptions, the movies' timelines, together, against one budget
/// for the whole process: a folder's load takes every library in it, and a description at its bound holds some
/// fifteen times its bytes. A library takes its share on the worker that reads it, as each part of a movie is built,
/// and gives it back once the last of its movies goes.
class LibraryMemory : public MemoryBudget<LibraryMemory> {
public:
    /// The sample art's 102 libraries count 14.9 MB together, were all loaded at once, the largest 0.26 MB, and its
    /// game holds 2.0 MB at its peak; what is counted is the parts built, and the heap holds about half as much again.
    static constexpr std::uint64_t BUDGET = 32 << 20;
    /// The libraries of one load together, eight times what the honest game holds at its peak. A description of 4 MiB
    /// of bare keyframes counts 42 MB and is refused.
    static constexpr std::uint64_t MOST_IN_ONE_LOAD = 16 << 20;
};

} // namespace tarrowind
