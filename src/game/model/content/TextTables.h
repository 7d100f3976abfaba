#pragma once

#include "proto/Forward.h"

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarrowind {

/// The texts that one edition of the content holds, by language and then by id. A worker sorts them as it makes
/// the edition, so that the game thread looks a text up where it lies and never walks the lists. They point into
/// the lists that they are made from, which must outlive them.
class ContentTexts {
public:
    ContentTexts() = default;
    /// Of lists given in the order in which they apply: of two texts of one language and one id, the later wins.
    explicit ContentTexts(std::span<const proto::LangTO* const> lists);

    /// Null for a text that no list holds.
    const proto::TextTO* find(std::string_view id, std::string_view language) const;
    bool hasLanguage(std::string_view language) const { return _languages.contains(language); }
    /// Each text of each language, in the order of the languages and then of the ids.
    void forEach(const std::function<void(std::string_view language, const proto::TextTO&)>& seen) const;
    std::size_t size() const { return _size; }

private:
    friend class TextTables;
    std::map<std::string, std::vector<const proto::TextTO*>, std::less<>> _languages;
    std::size_t _size = 0;
};

/// Texts by language and id: the game's own, with those of the content in use standing over them.
class TextTables {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    /// The game's own texts of a language, made empty if it has none yet.
    Table& of(const std::string& language);
    /// The content's texts from now on, in place of those shown before; null for none. They must outlive their use.
    void show(const ContentTexts* texts) { _content = texts; }

    /// A missing or empty text is reported and yields the id. No other language stands in.
    std::string text(std::string_view id, std::string_view language) const;
    /// True for an empty text too.
    bool has(std::string_view id, std::string_view language) const { return find(id, language).has_value(); }
    /// Those of the game and those of the content, in order.
    std::vector<std::string> languages() const;

private:
    std::optional<std::string_view> find(std::string_view id, std::string_view language) const;

    std::map<std::string, Table, std::less<>> _builtIn;
    const ContentTexts* _content = nullptr;
};

} // namespace tarrowind
