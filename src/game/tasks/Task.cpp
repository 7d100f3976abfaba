/*
 * Gives a step its fallbacks: an error log for execute, the dynamic type's name as label.
 */
#include "game/tasks/Task.h"

#include "base/TypeName.h"
#include "game/core/Debug.h"

namespace tarrowind {

void Task::execute()
{
    Debug::logError("Task.execute() must be overridden!");
}

std::string Task::getLabel() const
{
    return typeName(typeid(*this));
}

} // namespace tarrowind
