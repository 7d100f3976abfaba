#pragma once

#include <map>
#include <string>
#include <vector>

namespace tarrowind::assetbuilder {

using Row = std::map<std::string, std::string>;
using Tables = std::map<std::string, std::vector<Row>>;

/// Reads a message in the Protocol Buffers text format, a field to a line. Each message directly
/// inside it becomes a row of the table named after its field ("cards", "skills"). A row holds the
/// plain fields, the first value of a repeated one, and "" for those that only other rows have.
Tables readTables(const std::string& text);

} // namespace tarrowind::assetbuilder
