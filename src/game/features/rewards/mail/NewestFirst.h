#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

namespace tarrowind::newest_first {

// A list of letters kept newest first as letters come and go, so that a change costs a search and one walk of the
// list at most, rather than a sort of every letter each time. `stamp` gives a letter's time.

/// Those that came together, sorted, merged after any listed letter of the same time.
template <class Letter, class Stamp>
std::vector<Letter> merged(const std::vector<Letter>& listed, std::vector<Letter> arrived, Stamp stamp)
{
    const auto newer = [&](const Letter& one, const Letter& other) { return stamp(one) > stamp(other); };
    std::ranges::stable_sort(arrived, newer);
    std::vector<Letter> letters;
    letters.reserve(listed.size() + arrived.size());
    std::ranges::merge(listed, arrived, std::back_inserter(letters), newer);
    return letters;
}

/// Where one letter that came alone goes: after the listed letters of its time.
template <class Letter, class Stamp>
int placeOf(const std::vector<Letter>& listed, const Letter& letter, Stamp stamp)
{
    const auto place = std::ranges::upper_bound(listed, stamp(letter), std::greater{}, stamp);
    return static_cast<int>(place - listed.begin());
}

/// The listed letter of this time that `isIt`, searched for among those of its time alone; -1 when it is not listed.
template <class Letter, class Time, class Stamp, class IsIt>
int indexOf(const std::vector<Letter>& listed, const Time& time, Stamp stamp, IsIt isIt)
{
    const auto [first, last] = std::ranges::equal_range(listed, time, std::greater{}, stamp);
    const auto found = std::find_if(first, last, isIt);
    return found == last ? -1 : static_cast<int>(found - listed.begin());
}

} // namespace tarrowind::newest_first
