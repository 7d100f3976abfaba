/*
 * Looks names up from the innermost scope outwards, so an inner value hides an outer one of the
 * same name.
 */
#include "asset-builder/language/Variables.h"

#include <stdexcept>

namespace tarrowind::assetbuilder {

const std::string* Variables::find(std::string_view name) const
{
    if (const auto found = _values.find(name); found != _values.end())
        return &found->second;
    return _outer ? _outer->find(name) : nullptr;
}

const std::string& Variables::get(std::string_view name) const
{
    if (const auto* value = find(name))
        return *value;
    throw std::runtime_error("unknown name '" + std::string(name) + "'");
}

std::string Variables::constantOr(std::string text) const
{
    // Only the outermost scope is asked, so a parameter named like a constant does not take its
    // place.
    if (_outer)
        return _outer->constantOr(std::move(text));
    const auto* value = find(text);
    return value ? *value : text;
}

} // namespace tarrowind::assetbuilder
