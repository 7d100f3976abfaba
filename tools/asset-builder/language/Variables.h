#pragma once

#include <map>
#include <memory>
#include <string>

namespace tarrowind::assetbuilder {

/// Named texts, seen together with those of the scopes around them. The outermost scope holds the
/// constants: the palette and the size table.
class Variables {
public:
    explicit Variables(std::shared_ptr<const Variables> outer = nullptr) : _outer(std::move(outer)) {}

    void set(const std::string& name, std::string value) { _values[name] = std::move(value); }
    /// Null when no scope has the name.
    const std::string* find(std::string_view name) const;
    /// Throws when no scope has the name.
    const std::string& get(std::string_view name) const;
    /// The constant that `text` names, or else `text` itself.
    std::string constantOr(std::string text) const;

private:
    std::shared_ptr<const Variables> _outer;
    std::map<std::string, std::string, std::less<>> _values;
};

using Scope = std::shared_ptr<const Variables>;

} // namespace tarrowind::assetbuilder
