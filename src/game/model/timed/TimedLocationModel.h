#pragma once

#include "engine/context/Actor.h"
#include "game/core/SingletonBase.h"
#include "game/model/timed/TimedLocationVO.h"

#include <span>

namespace tarrowind {

class ClockManager;

/// An event has just begun to run.
struct TimedLocationStartedEvent : Event {
    static constexpr EventType<TimedLocationStartedEvent> TYPE{"TimedLocationStartedEvent"};

    explicit TimedLocationStartedEvent(std::shared_ptr<TimedLocationVO> locVO) : Event(TYPE), locVO(std::move(locVO)) {}

    std::shared_ptr<TimedLocationVO> locVO;
};

/// The schedule of the timed locations: it starts and ends each when its time comes, and counts the entries.
class TimedLocationModel : public SingletonBase<TimedLocationModel, Actor> {
public:
    /// Seconds from a start or end signal to the change of state.
    static constexpr double STATE_CHANGE_DELAY = 0.1;

    /// Starts the schedule afresh from the content. The counts apply to the events that are running.
    void populateData(std::span<const proto::LocationEntriesLeft> entriesLeft);

    /// The events that run or start within ten days, in the content's order.
    const TimedLocations& timedLocations() const { return _timedLocations; }
    TimedLocations getLocations(TimedLocationVO::State state) const;

    /// The event with that id, in whatever state; null when none is scheduled.
    std::shared_ptr<TimedLocationVO> getRunningTimedLocation(std::string_view id) const;

    /// True also for a location that belongs to no scheduled event.
    bool canEnterTimedLocation(std::string_view locationId) const;
    /// The same at this server time, when the event that lets the location in must not have passed its end,
    /// although its clock may not have ended it yet (it stands still while the game is in the background).
    bool canEnterTimedLocationAt(std::string_view locationId, double serverTime) const;
    void decreaseEntriesLeftIfNeeded(const std::string& locationId);

protected:
    void onDispose() override;

private:
    static std::optional<TimedLocationVO::Locations> findLocations(const proto::TimedLocationTO& row);
    bool admits(std::string_view locationId, std::optional<double> serverTime) const;

    void schedule(const std::shared_ptr<TimedLocationVO>& event, double now);
    void awaitStart(TimedLocationVO& event);
    void awaitEnd(TimedLocationVO& event);
    void start(TimedLocationVO& event);
    void expire(TimedLocationVO& event);
    void clear();

    Inject<ClockManager> _clockManager{*this};
    TimedLocations _timedLocations;
};

} // namespace tarrowind
