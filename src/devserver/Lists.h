#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <unordered_set>
#include <vector>

/// The messages keep everything in short lists; these treat one as a set or a map.
namespace tarrowind::devserver {

template <class Rows, class Value>
bool contains(const Rows& rows, const Value& value)
{
    return std::ranges::find(rows, value) != rows.end();
}

template <class Row, class Allocator>
void addOnce(std::vector<Row, Allocator>& rows, const Row& row)
{
    if (!contains(rows, row))
        rows.push_back(row);
}

/// The first row whose `field` holds `key`, or null.
template <class Rows, class Field, class Key>
auto* findRow(Rows& rows, Field field, const Key& key)
{
    const auto found = std::ranges::find_if(rows, [&](const auto& row) { return row.*field == key; });
    return found == rows.end() ? nullptr : &*found;
}

/// The row whose `field` holds `key`, added first if there was none.
template <class Row, class Allocator, class Field, class Key>
Row& rowFor(std::vector<Row, Allocator>& rows, Field field, const Key& key)
{
    if (Row* row = findRow(rows, field, key))
        return *row;
    rows.emplace_back().*field = key;
    return rows.back();
}

template <class Row, class Allocator, class Field, class Key>
void eraseRows(std::vector<Row, Allocator>& rows, Field field, const Key& key)
{
    std::erase_if(rows, [&](const Row& row) { return row.*field == key; });
}

/// Calls `take` with each row of `rows` whose key is also the key of one of `others`, in the rows' order: one walk of
/// each list, however long both are.
template <class Rows, class Others, class KeyOf, class KeyOfOther, class Take>
void forEachAmong(const Rows& rows, const Others& others, KeyOf keyOf, KeyOfOther keyOfOther, Take take)
{
    using Key = std::decay_t<std::invoke_result_t<KeyOfOther&, decltype(*std::ranges::begin(others))>>;
    std::unordered_set<Key> keys;
    for (const auto& other : others)
        keys.insert(std::invoke(keyOfOther, other));
    for (const auto& row : rows) {
        if (keys.contains(std::invoke(keyOf, row)))
            take(row);
    }
}

} // namespace tarrowind::devserver
