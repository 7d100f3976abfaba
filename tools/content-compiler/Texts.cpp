#include "content-compiler/Texts.h"

#include "content-compiler/SourceFiles.h"

#include <fmt/core.h>

#include <array>
#include <fstream>
#include <map>

namespace tarrowind::contentcompiler {

namespace {

using TextTable = std::map<std::string, std::string>;

constexpr std::array LANGUAGES{"en", "ja", "ko", "th", "zh-cn", "zh-tw"};

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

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

void readTextFile(const std::filesystem::path& path, TextTable& table, std::vector<std::string>& warnings)
{
    std::ifstream file(path);
    int number = 1;
    for (std::string rawLine; std::getline(file, rawLine); ++number) {
        const std::string_view line = trimmed(rawLine);
        if (line.empty() || line.starts_with('#'))
            continue;
        const auto equals = line.find('=');
        if (equals == std::string_view::npos)
            throw std::runtime_error(fmt::format("{}:{}: error: expected 'id = text'", path.string(), number));
        const std::string id(trimmed(line.substr(0, equals)));
        if (!table.emplace(id, unescaped(trimmed(line.substr(equals + 1)))).second)
            warnings.push_back(
                fmt::format("{}:{}: warning: the text \"{}\" exists already", path.string(), number, id));
    }
}

} // namespace

std::vector<proto::LangTO> readTexts(const std::filesystem::path& folder, std::vector<std::string>& warnings)
{
    std::vector<proto::LangTO> languages;
    TextTable english;
    for (const std::string language : LANGUAGES) {
        TextTable table;
        for (const auto& path : filesIn(folder / language, ".txt"))
            readTextFile(path, table, warnings);
        if (language == "en")
            english = table;
        table.insert(english.begin(), english.end());

        languages.push_back({.lang = language});
        for (const auto& [id, text] : table)
            languages.back().texts.push_back({.id = id, .text = text});
    }
    return languages;
}

} // namespace tarrowind::contentcompiler
