#include "platform/AddressOpener.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace tarrowind {

bool AddressOpener::open(const std::string& address)
{
    const auto hasScheme = [&](std::string_view scheme) { return address.starts_with(scheme); };
    if (!std::ranges::any_of(std::array{"http://", "https://", "mailto:"}, hasScheme))
        return false;

    // SDL hands the address to the desktop's handler as one argument, with no shell between.
    if (_handlerMissing || (_launches && SDL_OpenURL(address.c_str()) != 0))
        return false;
    _opened.push_back(address);
    return true;
}

} // namespace tarrowind
