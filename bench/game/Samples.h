#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace tarrowind {

/// Repeated readings of one quantity. Asking an empty set throws.
class Samples {
public:
    void add(double value) { _sorted.insert(std::ranges::upper_bound(_sorted, value), value); }

    double count() const { return static_cast<double>(_sorted.size()); }
    double least() const { return _sorted.at(0); }
    double median() const { return percentile(50); }
    double most() const { return percentile(100); }

    /// By nearest rank.
    double percentile(double percent) const { return _sorted.at(std::lround(std::ceil(count() * percent / 100)) - 1); }

private:
    std::vector<double> _sorted;
};

/// The time on the wall, in milliseconds since some moment.
inline double wallTime()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace tarrowind
