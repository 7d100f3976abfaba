#pragma once

#include "base/MemoryBudget.h"

#include <cstdint>

namespace tarrowind {

/// What the effects playing keep of their own, each instance its copy of its project's emitters' descriptions, which
/// it may change alone, together against one budget for the whole process: an effect lives as long as one of its
/// particles does, and a fight makes one for every blow. An instance takes its share when it is made and gives it back
/// when it is destroyed or goes; one that finds no room plays nothing.
class EffectMemory : public MemoryBudget<EffectMemory> {
public:
    /// The sample art's largest instance counts 55 KB (8 KB on the heap), and its busiest fight plays 29 instances at
    /// once; one of a project at every bound counts 1.1 MB (0.84 MB on the heap), so some fifteen such play at once.
    static constexpr std::uint64_t BUDGET = 16 << 20;
};

} // namespace tarrowind
