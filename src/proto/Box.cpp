/*
 * Words the error for an absent sub-message, with its type's name.
 */
#include "proto/Box.h"

#include "base/TypeName.h"

namespace tarrowind::proto {

MissingPartError::MissingPartError(const std::type_info& part)
    : std::runtime_error("A message lacks its " + typeName(part))
{
}

} // namespace tarrowind::proto
