/*
 * Draws every number from one 64-bit state that nextBits() advances, so the order of calls decides
 * each result.
 */
#include "base/Random.h"

#include <random>

namespace tarrowind {

std::uint64_t Random::freshSeed()
{
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

// The largest result is 1 - 2^-53.
double Random::next()
{
    // A real has 53 bits of precision.
    return static_cast<double>(nextBits() >> 11) * 0x1p-53;
}

double Random::between(double low, double high)
{
    return low + (high - low) * next();
}

std::size_t Random::index(std::size_t count)
{
    // An empty list draws nothing, so the sequence does not advance.
    return count == 0 ? 0 : nextBits() % count;
}

std::uint64_t Random::nextBits()
{
    // SplitMix64: neighbouring seeds give unrelated sequences.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

} // namespace tarrowind
