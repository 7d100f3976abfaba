#pragma once

#include "engine/ui/LayoutGroup.h"

namespace tarrowind {

class Label;
class TimedLocationVO;

/// A column of facts about an event's location, each a value under its caption.
class LocationStatusDetails : public LayoutGroup {
public:
    static constexpr double WIDTH = 200;

protected:
    explicit LocationStatusDetails(double gap);

    /// Gives the value's label.
    std::shared_ptr<Label> addFact(std::string_view captionId, std::string value);
};

/// Why a location is still locked.
class LocationLockedDetails : public LocationStatusDetails {
public:
    /// The level to reach, unless it is 0, and the locations to complete, unless the text is empty.
    LocationLockedDetails(int level, const std::string& names);
};

/// The time and the entries that are left for an open location, and its number of layers.
class LocationUnlockedDetails : public LocationStatusDetails {
public:
    LocationUnlockedDetails(TimedLocationVO& event, int entriesLeft, int layerCount);

private:
    void showCountdown(double remaining);

    std::shared_ptr<Label> _locationExpiryCountdown;
};

} // namespace tarrowind
