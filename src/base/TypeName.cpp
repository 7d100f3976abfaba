/*
 * Demangles a type's name, or keeps the raw one if that fails, and cuts its scopes.
 */
#include "base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tarrowind {

std::string typeName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching back from '<' spares template arguments: `a::Box<b::Item>` gives `Box<b::Item>`.
    const auto lastScope = name.rfind("::", name.find('<'));
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

} // namespace tarrowind
