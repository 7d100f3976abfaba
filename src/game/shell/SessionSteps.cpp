/*
 * Gives access to the one SessionSteps that is kept among the globals.
 */
#include "game/shell/SessionSteps.h"

#include "game/core/Globals.h"

namespace tarrowind {

SessionSteps& SessionSteps::instance()
{
    return global<SessionSteps>();
}

} // namespace tarrowind
