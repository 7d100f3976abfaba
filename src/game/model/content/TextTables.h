#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarrowind {

/// Texts by language and id.
class TextTables {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    /// Made empty if the language has none yet.
    Table& of(const std::string& language) { return _tables[language]; }

    /// A missing or empty text is reported and yields the id. No other language stands in.
    std::string text(std::string_view id, std::string_view language) const;
    /// True for an empty text too.
    bool has(std::string_view id, std::string_view language) const { return find(id, language) != nullptr; }
    std::vector<std::string> languages() const;

private:
    const std::string* find(std::string_view id, std::string_view language) const;

    std::map<std::string, Table, std::less<>> _tables;
};

} // namespace tarrowind
