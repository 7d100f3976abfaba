#pragma once

#include <algorithm>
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

} // namespace tarrowind::devserver
