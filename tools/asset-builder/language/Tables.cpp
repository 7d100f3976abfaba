/*
 * Sorts the lines of a message into tables by counting braces: a block opened at depth 0 starts a
 * row, fields at depth 1 fill it, and deeper ones are skipped.
 */
#include "asset-builder/language/Tables.h"

#include <sstream>

namespace tarrowind::assetbuilder {
namespace {

std::string withoutQuotes(const std::string& value)
{
    return value.starts_with('"') ? value.substr(1, value.size() - 2) : value;
}

void giveEveryRowEveryColumn(std::vector<Row>& rows)
{
    Row blank;
    for (const auto& row : rows) {
        for (const auto& [column, value] : row)
            blank[column];
    }
    // insert keeps the values a row already has, so only its gaps become empty.
    for (auto& row : rows)
        row.insert(blank.begin(), blank.end());
}

} // namespace

Tables readTables(const std::string& text)
{
    Tables tables;
    Row* row = nullptr;
    int depth = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines >> std::ws, line);) {
        const auto field = line.substr(0, line.find_first_of(": "));
        if (line.ends_with('{')) {
            // The pointer would dangle once its table grows, but each new row sets it anew.
            if (depth++ == 0)
                row = &tables[field].emplace_back();
        } else if (line == "}") {
            --depth;
        } else if (const size_t colon = line.find(": "); depth == 1 && colon != std::string::npos) {
            row->emplace(field, withoutQuotes(line.substr(colon + 2)));
        }
    }
    for (auto& [name, rows] : tables)
        giveEveryRowEveryColumn(rows);
    return tables;
}

} // namespace tarrowind::assetbuilder
