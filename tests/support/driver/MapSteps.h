#pragma once

#include <string>

namespace tarrowind {

class Driver;

/// Centres the world map on the button of a location or an event.
void showOnMap(Driver& game, const std::string& id);

/// Goes there and taps what opens its entry screen: an icon, a city's name and fight button, or an event's button.
void tapMapLocation(Driver& game, const std::string& id);

} // namespace tarrowind
