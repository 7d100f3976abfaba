#pragma once

#include "asset-builder/language/Functions.h"

#include <filesystem>
#include <stdexcept>

namespace tarrowind::assetbuilder {

/// A `value` or a `key=value` as it was written, its expressions still in braces.
struct Word {
    std::string key;
    std::string value;
};

/// An error that already names its sheet and line.
struct SheetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A line of a sheet, with the lines indented under it.
struct Statement {
    std::shared_ptr<const std::filesystem::path> sheet;
    int line = 0;
    std::vector<Word> words;
    std::vector<Statement> children;
    /// The variables that the line sees.
    Scope scope;

    const std::string& keyword() const { return words.front().value; }
    std::string place() const;

    /// The values of the words without a key, the keyword first.
    Arguments values() const;
    std::string value(size_t index) const;
    std::optional<std::string> option(std::string_view key) const;
    double number(std::string_view key, double fallback) const;
    /// `outer` with this line's options as further variables; each may use those before it.
    Scope optionsOver(const Scope& outer) const;

    /// Runs `work`, blaming its errors on this line.
    template <typename Work>
    auto blame(Work work) const
    {
        try {
            return work();
        } catch (const SheetError&) {
            throw;
        } catch (const std::exception& error) {
            throw SheetError(place() + ": " + error.what());
        }
    }
};

/// Blanks part words, except inside "quotes" and {braces}. A line that starts with # is a comment; one
/// that ends with a backslash goes on in the next.
std::vector<Statement> parseSheet(const std::filesystem::path& sheet, const std::string& text);

} // namespace tarrowind::assetbuilder
