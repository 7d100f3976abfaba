/*
 * Cuts a sheet's text into a tree of statements and works out their words on request. Parsing
 * keeps expressions as written and leaves the scope null; whoever reads values or options has to
 * set it first, as they are interpolated at each read.
 */
#include "asset-builder/language/Statement.h"

#include "asset-builder/language/Expression.h"

#include <sstream>
#include <utility>

namespace tarrowind::assetbuilder {
namespace {

std::vector<Word> splitWords(const std::string& line)
{
    std::vector<Word> words;
    bool isInWord = false;
    bool isQuoted = false;
    bool isInBraces = false;
    for (const char c : line) {
        const bool isPlain = !isQuoted && !isInBraces;
        if (c == ' ' && isPlain) {
            isInWord = false;
            continue;
        }
        if (!std::exchange(isInWord, true))
            words.emplace_back();

        auto& word = words.back();
        // Quotes are dropped, while braces stay for interpolate. Only the first plain = ends a
        // key: a=b=c gives the key a and the value b=c.
        if (c == '"')
            isQuoted = !isQuoted;
        else if (c == '=' && isPlain && word.key.empty())
            std::swap(word.key, word.value);
        else
            word.value += c;
        isInBraces = c == '{' || (isInBraces && c != '}');
    }
    return words;
}

} // namespace

std::string Statement::place() const
{
    return sheet->string() + ":" + std::to_string(line);
}

Arguments Statement::values() const
{
    Arguments result;
    for (const auto& word : words) {
        if (word.key.empty())
            result.push_back(interpolate(word.value, *scope));
    }
    return result;
}

std::string Statement::value(size_t index) const
{
    // The index counts down only at words without a key, so options may stand between the values.
    for (const auto& word : words) {
        if (word.key.empty() && index-- == 0)
            return interpolate(word.value, *scope);
    }
    throw std::runtime_error("a word is missing after '" + keyword() + "'");
}

std::optional<std::string> Statement::option(std::string_view key) const
{
    // The first word with the key wins here, whereas in optionsOver a repeated key ends up with
    // its last value.
    for (const auto& word : words) {
        if (word.key == key)
            return interpolate(word.value, *scope);
    }
    return std::nullopt;
}

double Statement::number(std::string_view key, double fallback) const
{
    const auto text = option(key);
    return text ? toNumber(*text) : fallback;
}

Scope Statement::optionsOver(const Scope& outer) const
{
    // The words are read against `outer` and not the statement's own scope, so one look can give
    // different values to each line that applies it.
    auto inner = std::make_shared<Variables>(outer);
    for (const auto& word : words) {
        if (!word.key.empty())
            inner->set(word.key, interpolate(word.value, *inner));
    }
    return inner;
}

std::vector<Statement> parseSheet(const std::filesystem::path& sheet, const std::string& text)
{
    const auto sharedPath = std::make_shared<const std::filesystem::path>(sheet);
    std::vector<Statement> statements;
    std::vector<std::pair<size_t, Statement*>> openParents; // With their indentation.

    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        Statement statement{.sheet = sharedPath, .line = ++number};
        // The next line replaces the backslash. The statement already has its number, so errors
        // name the first of the joined lines.
        for (std::string more; line.ends_with('\\') && std::getline(lines, more); ++number)
            line.replace(line.size() - 1, 1, more);
        // Past this check the line has a character that is not a blank, hence at least one word,
        // which keyword() relies on.
        const size_t indentation = line.find_first_not_of(' ');
        if (indentation == std::string::npos || line[indentation] == '#')
            continue;

        statement.words = splitWords(line);
        // Indentations of 0, 2, 4 and 2 make the last line a child of the first. Siblings leave
        // the stack before their vector grows, so reallocation leaves no dangling pointer on it.
        while (!openParents.empty() && openParents.back().first >= indentation)
            openParents.pop_back();
        auto& siblings = openParents.empty() ? statements : openParents.back().second->children;
        openParents.emplace_back(indentation, &siblings.emplace_back(std::move(statement)));
    }
    return statements;
}

} // namespace tarrowind::assetbuilder
