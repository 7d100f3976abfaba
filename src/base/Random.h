#pragma once

#include <cstddef>
#include <cstdint>

namespace tarrowind {

/// Random numbers that are the same for the same seed on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// A seed that differs from run to run.
    static std::uint64_t freshSeed();

    void setSeed(std::uint64_t seed) { _state = seed; }

    /// From 0 up to, but never, 1.
    double next();
    /// From `low` up to, but never, `high`.
    double between(double low, double high);
    /// A position in a list of `count` items; 0 for an empty one.
    std::size_t index(std::size_t count);
    std::uint64_t nextBits();

private:
    std::uint64_t _state;
};

} // namespace tarrowind
