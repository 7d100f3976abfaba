#pragma once

#include "asset-builder/language/Statement.h"
#include "asset-builder/language/Tables.h"

namespace tarrowind::assetbuilder {

/// Reads the sheets and works out their loops, looks and macros (constant, look, define, let, with, if,
/// each, repeat, use), which leaves only the lines that make something.
class SheetReader {
public:
    explicit SheetReader(Tables content) : _content(std::move(content)) {}

    /// What one sheet declares, all can use, whatever their order.
    void add(const std::filesystem::path& sheet, const std::string& text);
    std::vector<Statement> expand() const;

private:
    using Statements = std::vector<Statement>;

    void declare(Statement statement);
    void expandAll(const Statements& lines, Scope scope, Statements& result) const;
    /// Returns the scope of the lines that follow.
    Scope expandOne(const Statement& line, const Statements& body, Statements& result) const;
    Scope applyLooks(const Statement& line) const;
    void useMacro(const Statement& line, Statements& result) const;
    std::vector<Scope> passesOfEach(const Statement& line) const;

    Tables _content;
    std::shared_ptr<Variables> _constants = std::make_shared<Variables>();
    std::map<std::string, Statement> _looks;
    std::map<std::string, Statement> _macros;
    Statements _statements;
};

} // namespace tarrowind::assetbuilder
