#pragma once

#include "base/MemoryBudget.h"

#include <cstdint>

namespace tarrowind {

/// What the loaded particle projects keep for their instances, their emitters' descriptions and snapshots and their
/// atlases' regions, together, against one budget for the whole process. A project takes its share on the worker
/// that reads it, before anything of it is decoded and as each snapshot is, and gives it back when its loader goes,
/// but for a snapshot's, which goes with the last instance that still holds the snapshot.
class ProjectMemory : public MemoryBudget<ProjectMemory> {
public:
    /// The sample art's 48 projects would keep 1.4 MB together, were all loaded at once, and its game keeps 0.5 MB at
    /// its peak.
    static constexpr std::uint64_t BUDGET = 16 << 20;
    /// The projects of one load together: one project at every bound of its own keeps 6.5 MiB, so one fits.
    static constexpr std::uint64_t MOST_IN_ONE_LOAD = 8 << 20;
    /// What a byte of an emitter's or an atlas's description may become at most: a zone, a curve's value, an action or
    /// a region of a few bytes each take up to 16 times as much decoded.
    static constexpr std::uint64_t BYTES_PER_DESCRIPTION_BYTE = 16;
};

} // namespace tarrowind
