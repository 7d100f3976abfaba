#pragma once

#include "proto/Forward.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarrowind {

/// Texts by language and id. The texts that content brings are taken into a language's table only when that
/// language is first read: a sync brings every language, and sorting those that nobody reads would hold up its
/// reply's turn.
class TextTables {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    /// Made empty if the language has none yet.
    Table& of(const std::string& language);
    /// Adds these texts over the language's own, replacing those of the same id. They must outlive the tables.
    void merge(const std::string& language, const proto::LangTO& texts);
    /// Sets the language's texts to these alone. They must outlive the tables.
    void replace(const std::string& language, const proto::LangTO& texts);
    /// Lets go of texts given to `merge` or `replace`: if they still wait for their language, it takes them in now.
    void release(const proto::LangTO& texts);

    /// A missing or empty text is reported and yields the id. No other language stands in.
    std::string text(std::string_view id, std::string_view language) const;
    /// True for an empty text too.
    bool has(std::string_view id, std::string_view language) const { return find(id, language) != nullptr; }
    std::vector<std::string> languages() const;

private:
    const std::string* find(std::string_view id, std::string_view language) const;
    /// Takes in what waits for the language, oldest first.
    void settle(std::string_view language) const;

    mutable std::map<std::string, Table, std::less<>> _tables;
    mutable std::map<std::string, std::vector<const proto::LangTO*>, std::less<>> _waiting;
};

} // namespace tarrowind
