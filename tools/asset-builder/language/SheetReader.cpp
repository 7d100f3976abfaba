/*
 * Turns parsed sheets into the final statements in two phases. Adding a sheet files its top-level
 * constants, looks and macros and keeps the other lines unexpanded. Expansion then walks the kept
 * lines, handing a scope from each line to the next, so that a line sees what its earlier siblings
 * set. Each scope is a chain of variables that ends in the shared constants. Add all sheets before
 * expanding, since the result is built from what is declared by then.
 */
#include "asset-builder/language/SheetReader.h"

#include "asset-builder/language/Expression.h"

#include <set>
#include <utility>

namespace tarrowind::assetbuilder {
namespace {

Scope scopeWith(const Scope& outer, const std::string& name, const std::string& value)
{
    auto inner = std::make_shared<Variables>(outer);
    inner->set(name, value);
    return inner;
}

} // namespace

void SheetReader::add(const std::filesystem::path& sheet, const std::string& text)
{
    for (auto& statement : parseSheet(sheet, text)) {
        statement.scope = _constants;
        statement.blame([&] { declare(statement); });
    }
}

void SheetReader::declare(Statement statement)
{
    const auto keyword = statement.keyword();
    if (keyword == "constant") {
        // Constants keep their text as written; expressions in them are not worked out here.
        for (const auto& word : statement.words) {
            if (!word.key.empty())
                _constants->set(word.key, word.value);
        }
    } else if (keyword == "look" || keyword == "define") {
        // Read first, because the statement is moved away below and the error still needs the
        // name.
        const auto name = statement.value(1);
        if (!(keyword == "look" ? _looks : _macros).emplace(name, std::move(statement)).second)
            throw std::runtime_error("'" + name + "' is declared twice");
    } else {
        _statements.push_back(std::move(statement));
    }
}

std::vector<Statement> SheetReader::expand() const
{
    Statements result;
    Scope scope;
    const std::filesystem::path* sheet = nullptr;
    for (const auto& statement : _statements) {
        // parseSheet shares one path among all lines of a sheet, so a changed pointer marks the
        // next sheet. The scope then starts again from the constants, which keeps a top-level let
        // or with inside its own sheet.
        if (std::exchange(sheet, statement.sheet.get()) != statement.sheet.get())
            scope = _constants;
        const Statement line{statement.sheet, statement.line, statement.words, {}, scope};
        scope = line.blame([&] { return expandOne(line, statement.children, result); });
    }
    return result;
}

// The scope is this call's own copy, so what a let or with changes ends with the block.
void SheetReader::expandAll(const Statements& lines, Scope scope, Statements& result) const
{
    for (const auto& statement : lines) {
        const Statement line{statement.sheet, statement.line, statement.words, {}, scope};
        scope = line.blame([&] { return expandOne(line, statement.children, result); });
    }
}

Scope SheetReader::expandOne(const Statement& line, const Statements& body, Statements& result) const
{
    const auto& keyword = line.keyword();
    if (keyword == "let")
        return line.optionsOver(line.scope);
    if (keyword == "with")
        return applyLooks(line);

    if (keyword == "if") {
        if (isTrue(line.value(1)))
            expandAll(body, line.scope, result);
    } else if (keyword == "each") {
        for (const auto& pass : passesOfEach(line))
            expandAll(body, pass, result);
    } else if (keyword == "repeat") {
        // `repeat i 3` expands its body with i as 0, 1 and 2.
        for (int i = 0; i < toWhole(line.value(2)); ++i)
            expandAll(body, scopeWith(line.scope, line.value(1), std::to_string(i)), result);
    } else if (keyword == "use") {
        useMacro(line, result);
    } else {
        // The children are expanded into the kept line, so the result stays a tree, while if,
        // each, repeat and use put their lines straight into the surrounding list.
        Statement expanded = line;
        expandAll(body, line.scope, expanded.children);
        result.push_back(std::move(expanded));
    }
    return line.scope;
}

Scope SheetReader::applyLooks(const Statement& line) const
{
    // A missing look is no error: that is how new content gets by with the general ones.
    auto scope = line.scope;
    // Each look builds on the scope left by the one before: the last look wins over earlier ones,
    // and the line's own options win over them all.
    for (const auto& name : line.values()) {
        if (const auto look = _looks.find(name); look != _looks.end())
            scope = look->second.blame([&] { return look->second.optionsOver(scope); });
    }
    return line.optionsOver(scope);
}

void SheetReader::useMacro(const Statement& line, Statements& result) const
{
    const auto found = _macros.find(line.value(1));
    if (found == _macros.end())
        throw std::runtime_error("'" + line.value(1) + "' is not defined");
    const auto& macro = found->second;

    auto scope = std::make_shared<Variables>(line.scope);
    // `define box w h` and `use box 4 5` line up by position, so index 2 sets w to 4. A missing
    // argument throws.
    const auto parameters = macro.values();
    for (size_t i = 2; i < parameters.size(); ++i)
        scope->set(parameters[i], line.value(i));
    // Given options are worked out in the caller's scope, so they do not see the macro's
    // parameters.
    for (const auto& word : line.words) {
        if (!word.key.empty())
            scope->set(word.key, interpolate(word.value, *line.scope));
    }
    // Defaults come last and use the macro's scope, so they may refer to parameters, given options
    // and earlier defaults.
    for (const auto& word : macro.words) {
        if (!word.key.empty() && !line.option(word.key))
            scope->set(word.key, interpolate(word.value, *scope));
    }
    expandAll(macro.children, scope, result);
}

std::vector<Scope> SheetReader::passesOfEach(const Statement& line) const
{
    const auto name = line.value(1);
    std::vector<Scope> passes;
    if (line.value(2) == "of") {
        const auto values = line.values();
        for (size_t i = 3; i < values.size(); ++i)
            passes.push_back(scopeWith(line.scope, name, values[i]));
        return passes;
    }

    const auto table = _content.find(line.value(3));
    if (table == _content.end())
        throw std::runtime_error("the content has no " + line.value(3));
    const auto uniqueColumn = line.option("unique");
    // The empty text counts as seen from the start, which leaves out rows with a blank unique
    // column. The values a, blank, a, b give two passes: the first and the last row.
    std::set<std::string> seen = {""};
    for (const auto& row : table->second) {
        auto pass = std::make_shared<Variables>(line.scope);
        for (const auto& [column, value] : row)
            pass->set(name + "." + column, value);
        if (!uniqueColumn || (row.contains(*uniqueColumn) && seen.insert(row.at(*uniqueColumn)).second))
            passes.push_back(std::move(pass));
    }
    return passes;
}

} // namespace tarrowind::assetbuilder
