#pragma once

#include "game/features/worldmap/ILocationButtonContainer.h"

namespace tarrowind {

class Movie;
class TimedLocationVO;

/// An event on the map: its picture and, while it runs, a countdown and a fight button.
class TimedLocationButtonContainer : public ILocationButtonContainer {
public:
    explicit TimedLocationButtonContainer(std::shared_ptr<TimedLocationVO> timedLocation);

    /// Whether the event runs now.
    bool isRunning() const;

    /// The event has started; it has ended.
    void activateUI();
    void disableUI();

    /// The event's own id.
    const proto::Text& getLocationId() const override;
    bool hasLocationId(std::string_view id) const override;
    double xOnMap() const override;
    double yOnMap() const override;
    void setEnabled(bool enabled) override;
    Rect reach() const override;

protected:
    void buildParts() override;

private:
    static constexpr double SHIFT_ON_MAP = 55;
    /// Before it is built, its size is taken to be about that of an event's picture with its controls.
    static constexpr Size REACH_BEFORE_BUILT{256, 256};
    static constexpr Point MOVIE_POSITION{80, 100};
    static constexpr double CONTROLS_X = 14;

    void addMovie();
    void addControls();
    void showCountdown(double remaining);
    void refreshCountdown();

    std::shared_ptr<TimedLocationVO> _locationInfo;
    std::shared_ptr<Movie> _movie;
    std::shared_ptr<LayoutGroup> _controls;
    std::shared_ptr<Label> _countdownLabel;
};

} // namespace tarrowind
