#pragma once

#include "base/Object.h"
#include "base/Signal.h"
#include "game/model/content/ContentPtr.h"
#include "proto/Forward.h"
#include "rules/TimedSchedule.h"

#include <map>
#include <string>

namespace tarrowind {

/// One scheduled event: its locations, its present or next window, and the player's entries in that window.
class TimedLocationVO : public Object {
public:
    enum class State { UPCOMING, RUNNING, EXPIRED };
    using Locations = std::vector<ContentPtr<proto::LocationTO>>;

    /// Every location starts with the event's entry limit.
    TimedLocationVO(ContentPtr<proto::TimedLocationTO> timedLocationTO, Locations locationTOs,
                    rules::TimedWindow window);

    // Each pair belongs to one state, and loses its listeners when that state ends. A countdown fires every
    // second with the milliseconds left; a start or end fires just before the state changes.
    Signal<double> eventStartCountdownSignal;
    Signal<> eventStartSignal;
    Signal<double> eventCountdownSignal;
    Signal<> eventEndSignal;

    const proto::TimedLocationTO& timedLocationTO() const { return *_timedLocationTO; }
    const proto::Text& id() const;
    const Locations& locationTOs() const { return _locationTOs; }
    bool hasLocationId(std::string_view locationId) const { return _entriesLeft.contains(locationId); }

    State state() const { return _state; }
    bool isRunning() const { return _state == State::RUNNING; }
    bool isDailyLocation() const;

    /// Milliseconds on the server's clock.
    double startTime() const { return _window.start; }
    double endTime() const { return _window.end; }

    /// The kind of event, in the player's language; the text id of its name.
    const std::string& locationTypeStr() const { return _locationTypeStr; }
    const proto::Text& locationNameStr() const;

    /// Where its first location lies on the map.
    int x() const;
    int y() const;

    /// A location that is not the event's is reported, and has none.
    int getEntriesLeft(std::string_view locationId) const;
    /// Never stores less than 0.
    void setEntriesLeft(const std::string& locationId, int count);

protected:
    void onDispose() override;

private:
    friend class TimedLocationModel;

    void setState(State state);
    void moveToNextWindow();
    void resetEntries();
    void removeListeners();

    ContentPtr<proto::TimedLocationTO> _timedLocationTO;
    Locations _locationTOs;
    rules::TimedWindow _window;
    State _state = State::UPCOMING;
    std::string _locationTypeStr;
    std::map<std::string, int, std::less<>> _entriesLeft;
};

using TimedLocations = std::vector<std::shared_ptr<TimedLocationVO>>;

} // namespace tarrowind
