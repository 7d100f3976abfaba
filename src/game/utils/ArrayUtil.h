#pragma once

#include "base/Random.h"
#include "platform/Platform.h"

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace tarrowind {

/// Picks from lists and thins them out.
struct ArrayUtil {
    /// Nothing for an empty list.
    template <class List>
    static std::optional<typename List::value_type> getRandomElement(const List& list)
    {
        if (list.empty())
            return std::nullopt;
        return list[Platform::current().random().index(list.size())];
    }

    /// Keeps the first element of each key, in order.
    template <class T, class Key = std::identity>
    static void removeDuplicates(std::vector<T>& list, Key key = {})
    {
        std::set<std::remove_cvref_t<std::invoke_result_t<Key, const T&>>> seen;
        std::erase_if(list, [&](const T& element) { return !seen.insert(std::invoke(key, element)).second; });
    }
};

} // namespace tarrowind
