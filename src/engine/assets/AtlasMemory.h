#pragma once

#include "base/MemoryBudget.h"

#include <cstdint>

namespace tarrowind {

/// What the atlases keep of their descriptions, each region and the texture that it becomes, together, against one
/// budget for the whole process: a folder's load takes every atlas in it, and so does an animation library, and a
/// description at its bound holds some seven times its bytes. An atlas takes its share on the worker that reads its
/// description, as each region is found, and gives it back when it goes.
class AtlasMemory : public MemoryBudget<AtlasMemory> {
public:
    /// The sample art's 2,691 regions (its folders', its libraries' and its particle projects' atlases) count 1.1 MB
    /// together, were all loaded at once, and its game holds 0.5 MB at its peak.
    static constexpr std::uint64_t BUDGET = 16 << 20;
    /// The atlases of one load, of its folders, libraries and particle projects together: a description of 1 MiB of
    /// bare regions counts 9.3 MB, so one fits, and the budget keeps room for the honest game beside it.
    static constexpr std::uint64_t MOST_IN_ONE_LOAD = 10 << 20;
};

} // namespace tarrowind
