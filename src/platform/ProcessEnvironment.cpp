#include "platform/ProcessEnvironment.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace tarrowind {

namespace {

constexpr const char* SESSION_BUS = "DBUS_SESSION_BUS_ADDRESS";
/// No bus can be reached at this address, and the bus library starts none for it.
constexpr const char* NO_SESSION_BUS = "disabled:";

bool isBusAddressAdded = false;

/// The session bus that the bus library would find with no address given: the desktop's own, for this user.
bool hasUserBus()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat bus {};
    return runtime && *runtime && lstat((std::string(runtime) + "/bus").c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode) &&
           bus.st_uid == getuid();
}

} // namespace

void keepLibrariesFromStartingPrograms()
{
    // The display library asks the session bus for input methods and the screensaver as it starts, on the window's
    // thread. Given no bus, the bus library would start a bus daemon for the display (headless desktops, remote
    // sessions and virtual displays have none), forking while the game's other threads run. With no bus there is
    // neither an input method nor a screensaver on it to ask.
    if (!std::getenv(SESSION_BUS) && !hasUserBus()) {
        setenv(SESSION_BUS, NO_SESSION_BUS, 0);
        isBusAddressAdded = true;
    }
}

std::vector<std::string> environmentForPrograms()
{
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text = *variable;
        if (!isBusAddressAdded || !text.starts_with(std::string(SESSION_BUS) + "="))
            variables.emplace_back(text);
    }
    return variables;
}

} // namespace tarrowind
