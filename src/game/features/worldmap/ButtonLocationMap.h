#pragma once

#include "game/features/worldmap/LocationButtonContainer.h"

namespace tarrowind {

class TimedLocationButtonContainer;
class TimedLocationVO;

/// The map's layer of location buttons, in map coordinates. It turns their taps into menu switches. A button makes
/// its parts only when the camera first comes to it, and only a few make them in a frame, so that neither a map of
/// many places nor many places in one spot hold up a frame.
class ButtonLocationMap : public SpriteBase {
public:
    using Buttons = std::vector<std::shared_ptr<ILocationButtonContainer>>;

    std::shared_ptr<LocationButtonContainer> createBattleLocationButton(const proto::LocationTO& location);

    /// The button of an event that has not started goes beneath all others.
    void createTimedBattleLocationButton(const std::shared_ptr<TimedLocationVO>& timedLocation);

    /// In the order in which they were made.
    const Buttons& battleLocationButtons() const { return _battleLocationButtons; }

    /// By the id of a location, of an event or of one of its locations. Null when there is none.
    std::shared_ptr<ILocationButtonContainer> findLocationButton(std::string_view id) const;

    void onMapMove(Point position, const Rect& cameraBounds);

    /// Whether the map's camera sees the button now.
    bool manualBoundsCheck(const ILocationButtonContainer& button) const;

    /// Makes the button's parts now, if it has not, as when the camera comes to it: the map needs its size to
    /// centre on it.
    void buildButton(ILocationButtonContainer& button) const;

    /// Puts back the buttons that a tutorial has borrowed.
    void refresh();

    /// The layer is hidden from the one until the other.
    void showUnlockedLocation(const LocationButtonContainer& button);
    void onShowLocationComplete() { setVisible(true); }

    void activateTimedLocationButton(const TimedLocationVO& timedLocation) const;
    void expireTimedBattleLocationButton(const TimedLocationVO& timedLocation) const;

protected:
    void onDispose() override;

private:
    static constexpr int BUILDS_AT_A_TIME = 12;

    void add(const std::shared_ptr<ILocationButtonContainer>& button);
    /// Builds the buttons that the camera reaches, a few at a time, in the order of the list.
    void buildButtonsInView(const Rect& cameraBounds);
    void buildInNextFrame();

    std::shared_ptr<TimedLocationButtonContainer> findTimedButton(const TimedLocationVO& timedLocation) const;
    void openEntryScreen(const proto::LocationTO& location);
    void closeActionButtonsExcept(const std::string& locationId) const;

    Buttons _battleLocationButtons;
    bool _awaitsFrameToBuild = false;
};

} // namespace tarrowind
