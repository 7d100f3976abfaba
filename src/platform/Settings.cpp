/*
 * Looks services up by name; an entry, even an empty one, overrides the default.
 */
#include "platform/Settings.h"

namespace tarrowind {

std::string Settings::service(const std::string& name, const std::string& defaultValue) const
{
    const auto entry = services.find(name);
    return entry == services.end() ? defaultValue : entry->second;
}

} // namespace tarrowind
