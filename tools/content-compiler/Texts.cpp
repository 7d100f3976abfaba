/*
 * Reads the `id = text` files of each language, compares the translations with English and builds
 * the tables that go into the game. A broken line stops the run, while repeated ids and
 * translation faults become warnings. The comparison works on the tables as read, and the gaps are
 * filled afterwards, because a filled gap could no longer be told from a translation.
 */
#include "content-compiler/Texts.h"

#include "content-compiler/SourceFiles.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <regex>

namespace tarrowind::contentcompiler {

namespace {

// These are folder names as well as language codes, and they set the order of the result. The code
// below relies on "en" being among them.
constexpr std::array LANGUAGES{"en", "ja", "ko", "th", "zh-cn", "zh-tw"};

// Text of nothing but blanks comes out empty: the first search is capped at the size, and the
// second one's `npos` plus 1 wraps to 0.
std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

// Reads `\n` as a line break and `\s` as a space; any other escaped character stands for itself,
// so `\\` is one backslash. A lone backslash at the end is kept.
std::string unescaped(std::string_view text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            result += text[i];
            continue;
        }
        const char code = text[++i];
        result += code == 'n' ? '\n' : code == 's' ? ' ' : code;
    }
    return result;
}

// A language's files share one table, so an id is also found to be repeated when its first text
// stands in another file.
void readTextFile(const std::filesystem::path& path, TextTable& table, std::vector<std::string>& warnings)
{
    std::ifstream file(path);
    int number = 1;
    for (std::string rawLine; std::getline(file, rawLine); ++number) {
        const std::string_view line = trimmed(rawLine);
        if (line.empty() || line.starts_with('#'))
            continue;
        // The first equals sign divides the line, so the text may hold more of them.
        const auto equals = line.find('=');
        if (equals == std::string_view::npos)
            throw std::runtime_error(fmt::format("{}:{}: error: expected 'id = text'", path.string(), number));
        const std::string id(trimmed(line.substr(0, equals)));
        // Trimmed before unescaping, so that `\s` can give a text a space at its edge. `emplace`
        // leaves an existing text alone.
        if (!table.emplace(id, unescaped(trimmed(line.substr(equals + 1)))).second)
            warnings.push_back(
                fmt::format("{}:{}: warning: the text \"{}\" exists already", path.string(), number, id));
    }
}

// Keeps order and repeats. A bare percent sign, as in "20% off", is no placeholder.
std::vector<std::string> placeholdersOf(const std::string& text)
{
    static const std::regex PLACEHOLDER(R"(\{[^{}\s]+\}|%[A-Za-z][A-Za-z0-9]*%)");
    std::vector<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), PLACEHOLDER); match != std::sregex_iterator();
         ++match)
        found.push_back(match->str());
    return found;
}

// A single "{0}" can be an ordinary value, which a translation may move; two or more are taken as
// closing marks.
bool closesSpans(const std::vector<std::string>& placeholders)
{
    return std::ranges::count(placeholders, "{0}") > 1;
}

std::string joined(const std::vector<std::string>& placeholders)
{
    std::string text;
    for (const auto& placeholder : placeholders)
        text += placeholder;
    return text.empty() ? "none" : text;
}

} // namespace

std::vector<std::string> translationFaults(const std::filesystem::path& folder,
                                           const std::map<std::string, TextTable>& tables)
{
    std::vector<std::string> faults;
    // Throws if the tables have no English.
    const auto& english = tables.at("en");
    for (const auto& [language, table] : tables) {
        if (language == "en")
            continue;
        const auto where = (folder / language).string();
        for (const auto& [id, text] : english) {
            const auto translation = table.find(id);
            if (translation == table.end()) {
                faults.push_back(fmt::format("{}: warning: \"{}\" is not translated", where, id));
                continue;
            }
            const auto expected = placeholdersOf(text);
            auto found = placeholdersOf(translation->second);
            auto wanted = expected;
            // Sorting both sides lets a translation reorder its placeholders but not drop or
            // double one. The message reads them anew to show them in their real order.
            if (!closesSpans(expected)) {
                std::ranges::sort(found);
                std::ranges::sort(wanted);
            }
            if (found != wanted)
                faults.push_back(fmt::format("{}: warning: \"{}\" has the placeholders {} where English has {}", where,
                                             id, joined(placeholdersOf(translation->second)), joined(expected)));
        }
        for (const auto& [id, text] : table) {
            if (!english.contains(id))
                faults.push_back(fmt::format("{}: warning: \"{}\" is not in English", where, id));
        }
    }
    return faults;
}

std::map<std::string, TextTable> readTextTables(const std::filesystem::path& folder, std::vector<std::string>& warnings)
{
    std::map<std::string, TextTable> tables;
    for (const std::string language : LANGUAGES) {
        // Made even if the language has no folder, so that every language has a table to look up
        // later.
        auto& table = tables[language];
        for (const auto& path : filesIn(folder / language, ".txt"))
            readTextFile(path, table, warnings);
    }
    return tables;
}

proto::List<proto::LangTO> readTexts(const std::filesystem::path& folder, std::vector<std::string>& warnings)
{
    auto tables = readTextTables(folder, warnings);
    std::ranges::move(translationFaults(folder, tables), std::back_inserter(warnings));
    // A copy, because the loop also reaches English itself, and a map can't insert a range of its
    // own elements.
    const TextTable english = tables.at("en");
    proto::List<proto::LangTO> languages;
    for (const std::string language : LANGUAGES) {
        auto& table = tables.at(language);
        // Inserting skips ids that are present, so translations stay and only gaps take English.
        table.insert(english.begin(), english.end());

        languages.push_back({.lang = language});
        for (const auto& [id, text] : table)
            languages.back().texts.push_back({.id = id, .text = text});
    }
    return languages;
}

} // namespace tarrowind::contentcompiler
