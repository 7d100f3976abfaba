#pragma once

#include "game/viewlayer/components/SpriteBase.h"

namespace tarrowind {

/// The scrolling world map. Not built yet: it is empty.
class WorldMapLayer : public SpriteBase {
public:
    /// Off, the map takes no touches and hides its location buttons.
    void mapToggle(bool on) { setTouchable(on); }
    void moveMapToNewLocation(const std::string& /*locationId*/) {}
    void moveWorldMapTo(const std::string& /*locationId*/) {}
};

} // namespace tarrowind
