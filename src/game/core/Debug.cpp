#include "game/core/Debug.h"

#include "base/Unicode.h"
#include "game/core/CircularStringBuffer.h"
#include "game/core/EventTracker.h"
#include "game/core/Globals.h"

namespace tarrowind {

void Debug::log(std::string_view message, std::string_view)
{
    const std::string line(message);
    global<CircularStringBuffer>().addLine(line);
    lineLogged.dispatch(line);
}

void Debug::logWarning(std::string_view message, std::string_view channel)
{
    log(message, channel);
}

void Debug::logError(std::string_view message, std::string_view channel, std::string_view errorId)
{
    constexpr std::size_t LENGTH_IN_HISTORY = 60;
    errorLogged.dispatch(std::string(message));
    EventTracker::logError(message, history(), channel, errorId);
    if (characterCount(message) > LENGTH_IN_HISTORY)
        log(substring(message, 0, LENGTH_IN_HISTORY) + "..");
    else
        log(message);
}

std::string Debug::history()
{
    return global<CircularStringBuffer>().toString();
}

} // namespace tarrowind
