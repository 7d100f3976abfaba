#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>
#include <thread>
#include <vector>

/// The meters that several measurements share: a child process for a clean figure of memory, the memory that a
/// process holds at most, the longest that the loop goes without a turn, and what a pack's unpacking and a load cost.
namespace tarrowind {

class Platform;

/// A figure of this process's memory, "VmHWM" (the peak of resident memory) or "VmRSS", in megabytes.
double residentMegabytes(std::string_view field);

/// Gives what was let go back to the system and sets the peak of resident memory back to what is resident, so that
/// what follows pays for the pages that it uses again. Returns that peak, in megabytes.
double resetPeakMegabytes();

/// Runs `measure` in a child process made from this one, which must have no other thread yet, and returns the figures
/// that it gave. Throws when the child failed, which it does when `measure` throws.
std::vector<double> figuresOfAChild(const std::function<std::vector<double>()>& measure);

struct Taken {
    double milliseconds = 0;
    /// What the peak of resident memory rose by while it was taken.
    double addedMegabytes = 0;
};

/// Runs `take` in a child process made from this one, which has no other thread yet, and returns the figure of time
/// that it gives: the longest that it held the game thread. Only what `take` adds to the peak is counted, not what
/// `prepare` built.
Taken holdInAChild(const std::function<void()>& prepare, const std::function<double()>& take);

/// The most that the process holds above what it held at the start, sampled on a thread of its own.
class MemoryWatch {
public:
    MemoryWatch();
    MemoryWatch(const MemoryWatch&) = delete;
    MemoryWatch& operator=(const MemoryWatch&) = delete;
    ~MemoryWatch() { stop(); }

    double peakMegabytes();

private:
    void stop();

    double _base;
    std::atomic<double> _most = 0;
    std::atomic<bool> _isOver = false;
    std::thread _sampler;
};

/// What one case costs: its time to the end, the longest that the game thread worked without a turn meanwhile (in its
/// processor time, which leaves out what the machine's other work took from it), the memory that it held at most, and
/// what it left on the disk.
struct Cost {
    double ms = 0;
    double longestHoldMs = 0;
    double peakMB = 0;
    double diskMB = 0;
    /// What it left: the files unpacked, or the pictures held.
    std::size_t held = 0;
    /// What the game refused or could not take: an unpacking that ended in error, a picture or load reported.
    std::size_t refused = 0;
};

/// Calls `begin` and runs the loop until `until` holds, reading the processor time of its thread at each tick of a
/// timer of 1 ms, and at the end. Returns the most that the thread spent between two readings, in milliseconds: what
/// `begin` does counts in the first stretch, and what the last turns did in the last.
double runWatchingTurns(Platform& platform, const std::function<void()>& begin, const std::function<bool()>& until);

/// The processor time of the calling thread, in milliseconds.
double threadMilliseconds();

/// What the files take of the disk, which for a small file is a whole block.
double megabytesBelow(const std::filesystem::path& folder);

/// The unpacking of an archive by the portable service, until it ends either way.
Cost unpack(const std::filesystem::path& archive);

/// One load of these folders, as a pack's holder loads them.
Cost loadPictures(const std::vector<std::filesystem::path>& folders);

/// The art pack that the development server offers.
std::filesystem::path samplePack();

} // namespace tarrowind
