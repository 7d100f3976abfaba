#pragma once

#include <string>
#include <typeinfo>

namespace tarrowind {

/// A class's name as written in the source, without its namespaces.
std::string typeName(const std::type_info& type);

} // namespace tarrowind
