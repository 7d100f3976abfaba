/*
 * Passes messages to the shared line buffer and to the signal of their kind, and sends errors on
 * through EventTracker. Warnings and errors end in log, so they raise lineLogged too.
 */
#include "game/core/Debug.h"

#include "base/Unicode.h"
#include "game/core/CircularStringBuffer.h"
#include "game/core/EventTracker.h"
#include "game/core/Globals.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace tarrowind {

void Debug::log(std::string_view message, std::string_view)
{
    const std::string line(message);
    global<CircularStringBuffer>().addLine(line);
    lineLogged.dispatch(line);
}

void Debug::logWarning(std::string_view message, std::string_view channel)
{
    warningLogged.dispatch(std::string(message));
    log(message, channel);
}

void Debug::logError(std::string_view message, std::string_view channel, std::string_view errorId)
{
    constexpr std::size_t LENGTH_IN_HISTORY = 60;
    errorLogged.dispatch(std::string(message));
    // Sent before log runs below, so the posted history does not yet hold this error's own line.
    EventTracker::logError(message, history(), channel, errorId);
    // A message of 60 characters enters whole; one of 61 becomes its first 60 and two dots.
    if (characterCount(message) > LENGTH_IN_HISTORY)
        log(substring(message, 0, LENGTH_IN_HISTORY) + "..");
    else
        log(message);
}

std::string Debug::history()
{
    return global<CircularStringBuffer>().toString();
}

std::string Debug::callStackText()
{
    std::array<void*, 16> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // backtrace_symbols returns one malloc block, so a single free releases all lines; if it
    // returns null, the text stays empty.
    const std::unique_ptr<char*[], decltype(&std::free)> lines(backtrace_symbols(frames.data(), count), std::free);
    std::string text;
    for (int i = 0; lines && i < count; ++i)
        text.append(lines[i]).push_back('\n');
    return text;
}

} // namespace tarrowind
