#pragma once

#include "engine/ui/TapTracker.h"
#include "game/ui/SpriteBase.h"
#include "platform/Timers.h"

namespace tarrowind {

class Movie;

/// Opens the daily-reward calendar. It asks every second whether a reward waits, and rocks while one does.
class DailyRewardButton : public SpriteBase {
public:
    static constexpr EventType<Event> REQUEST_AVAILABILITY{"REQUEST_AVAILABILITY"};

    DailyRewardButton();

    /// After a tap that ended over the button.
    Signal<> onTriggered;

    void enableButton();
    void disableButton();
    bool isAnimated() const { return _animated; }

protected:
    void onInitialize() override;
    void onAddedToStage() override;
    void onDispose() override;

private:
    void poll();

    std::shared_ptr<Container> _holder;
    std::shared_ptr<Movie> _movie;
    Timer _pollTimer{1000};
    TapTracker _taps{*this};
    /// Owns the frame listener that advances the movie.
    Scope _frames{*this};
    bool _animated = false;
};

} // namespace tarrowind
