/*
 * Builds the schedule of timed events from the content and moves each event between waiting and
 * running as the server's clock reaches its window. populateData replaces the whole schedule;
 * after that, clock signals carry an event from awaitStart through start and awaitEnd to expire,
 * and a repeating event goes round again. The entry checks read the same list, either by the state
 * that an event is in or by the window worked out for a given moment.
 */
#include "game/model/timed/TimedLocationModel.h"

#include "base/Numbers.h"
#include "engine/animation/Scheduler.h"
#include "game/clocks/ClockManager.h"
#include "game/clocks/GameClock.h"
#include "game/core/Debug.h"
#include "game/model/content/GameContent.h"
#include "proto/Locations.h"
#include "proto/TimedLocations.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tarrowind {

void TimedLocationModel::populateData(std::span<const proto::LocationEntriesLeft> entriesLeft)
{
    // The old events are disposed of first, which also stops their clock callbacks.
    clear();
    // Of two rows for one location the later holds. Found by id, so that the work grows with the events' locations
    // and the rows, not with their product.
    std::map<std::string_view, unsigned> entriesAt;
    for (const auto& entries : entriesLeft)
        entriesAt.insert_or_assign(entries.locationId, entries.entriesLeft);

    // Read once, so that every row is judged at the same moment.
    const double now = GameClock::instance().serverTime();
    for (const auto& row : GameContent::instance().timedLocations()) {
        // A row with an unknown location ends the whole pass: events from earlier rows stay
        // scheduled, and later rows are not looked at.
        auto locations = findLocations(row);
        if (!locations)
            return;

        const auto event = make<TimedLocationVO>(GameContent::instance().hold(row), std::move(*locations),
                                                 rules::timedWindow(row, now));
        // Must come before the check below. A new event is UPCOMING until schedule finds its
        // window open and makes it RUNNING, and only then do the player's counts replace the full
        // entry limit.
        schedule(event, now);
        if (!event->isRunning())
            continue;
        for (const auto& location : event->locationTOs()) {
            if (const auto entries = entriesAt.find(location->id); entries != entriesAt.end())
                event->setEntriesLeft(location->id, static_cast<int>(entries->second));
        }
    }
}

// All or nothing: a single unknown id gives nullopt. A row without ids gives an empty list, which
// is not a failure.
std::optional<TimedLocationVO::Locations> TimedLocationModel::findLocations(const proto::TimedLocationTO& row)
{
    const auto& content = GameContent::instance();
    const auto& known = content.getAllNormalLocations();
    TimedLocationVO::Locations locations;
    for (const auto& id : row.locationIds) {
        const auto location = known.find(id);
        if (location == known.end()) {
            Debug::logError("Timed location " + row.id + " refers to an unknown location " + id);
            return std::nullopt;
        }
        locations.push_back(content.hold(location->second));
    }
    return locations;
}

void TimedLocationModel::schedule(const std::shared_ptr<TimedLocationVO>& event, double now)
{
    const std::string start = numberText(event->startTime());
    const std::string end = numberText(event->endTime());
    // Far-off and ended events return before the list is reached, so they get no callbacks and
    // stay unknown to the entry checks until populateData runs again.
    switch (rules::timedState(event->_window, now)) {
    case rules::TimedState::FarFuture:
        Debug::log("Found upcoming location in far future:" + event->id() + " start: " + start + " end: " + end);
        return;
    case rules::TimedState::Ended: Debug::log("Found ended location " + event->id() + " ended: " + end); return;
    case rules::TimedState::Upcoming:
        Debug::log("Creating upcoming location " + event->id() + " start: " + start + " end: " + end);
        awaitStart(*event);
        break;
    case rules::TimedState::Running:
        Debug::log("Creating active location " + event->id() + " end: " + end + " start: " + start);
        awaitEnd(*event);
        break;
    }
    _timedLocations.push_back(event);
}

// The event owns these callbacks, so that those of a replaced schedule stop with it.
void TimedLocationModel::awaitStart(TimedLocationVO& event)
{
    // Comes first because setState drops the listeners of the state before.
    event.setState(TimedLocationVO::State::UPCOMING);
    _clockManager->signalUntil(event.startTime(), 1).add(event, [&event](double remaining) {
        event.eventStartCountdownSignal.dispatch(remaining);
    });
    _clockManager->signalAt(event.startTime()).addOnce(event, [this, &event] {
        Debug::log("Opening timed location " + event.id());
        // The change of state is put off by STATE_CHANGE_DELAY, so listeners of the start signal
        // still see the event as UPCOMING, and their signal is not cleared while it is being
        // dispatched. awaitEnd does the same for the end.
        mainScheduler().delayCall(event, STATE_CHANGE_DELAY, [this, &event] { start(event); });
        event.eventStartSignal.dispatch();
    });
}

void TimedLocationModel::awaitEnd(TimedLocationVO& event)
{
    event.setState(TimedLocationVO::State::RUNNING);
    _clockManager->signalUntil(event.endTime(), 1).add(event, [&event](double remaining) {
        event.eventCountdownSignal.dispatch(remaining);
    });
    _clockManager->signalAt(event.endTime()).addOnce(event, [this, &event] {
        Debug::log("Expiring timed location " + event.id());
        mainScheduler().delayCall(event, STATE_CHANGE_DELAY, [this, &event] { expire(event); });
        event.eventEndSignal.dispatch();
    });
}

void TimedLocationModel::start(TimedLocationVO& event)
{
    // The event is already RUNNING when the application hears of it. Listeners added to its
    // countdown in response are kept, since setState has done its clearing.
    awaitEnd(event);
    dispatch(TimedLocationStartedEvent(shared(event)));
}

void TimedLocationModel::expire(TimedLocationVO& event)
{
    if (event.timedLocationTO().repeatType == proto::LocationRepeatType::RepeatTypeOneTime) {
        event.setState(TimedLocationVO::State::EXPIRED);
        std::erase_if(_timedLocations, [&event](const auto& other) { return other->id() == event.id(); });
        return;
    }

    // A repeating event remains the same object at the same place in the list, with a new window
    // and full entries, so pointers to it stay good.
    event.moveToNextWindow();
    awaitStart(event);
    Debug::log("Creating upcoming location " + event.id() + " start: " + numberText(event.startTime()) +
               " current time: " + numberText(GameClock::instance().serverTime()));
}

TimedLocations TimedLocationModel::getLocations(TimedLocationVO::State state) const
{
    // The filter works on a copy of the list; the events themselves are shared with the schedule.
    TimedLocations events = _timedLocations;
    std::erase_if(events, [state](const auto& event) { return event->state() != state; });
    return events;
}

std::shared_ptr<TimedLocationVO> TimedLocationModel::getRunningTimedLocation(std::string_view id) const
{
    const auto found = std::ranges::find(_timedLocations, id, &TimedLocationVO::id);
    return found == _timedLocations.end() ? nullptr : *found;
}

bool TimedLocationModel::canEnterTimedLocation(std::string_view locationId) const
{
    return admits(locationId, std::nullopt);
}

bool TimedLocationModel::canEnterTimedLocationAt(std::string_view locationId, double serverTime) const
{
    return admits(locationId, serverTime);
}

// One event that lets the location in is enough, even if others that hold it do not. Without a
// time the event's present state decides; with one, its window is worked out anew.
bool TimedLocationModel::admits(std::string_view locationId, std::optional<double> serverTime) const
{
    bool isScheduled = false;
    for (const auto& event : _timedLocations) {
        if (!event->hasLocationId(locationId))
            continue;
        isScheduled = true;
        if (!serverTime) {
            if (event->isRunning() && event->getEntriesLeft(locationId) > 0)
                return true;
            continue;
        }
        // The run at that moment as the server reads it, to the second: one that has begun anew since the schedule
        // last moved comes with its entries whole.
        const double now = *serverTime - std::fmod(*serverTime, 1000);
        const rules::TimedWindow window = rules::timedWindow(event->timedLocationTO(), now);
        if (rules::timedState(window, now) != rules::TimedState::Running)
            continue;
        // Starts are compared in whole seconds: 7200000 and 7200400 both give 7200 and are one
        // run, so the stored count applies. A start of 7201000 gives 7201, a different run, and
        // the location is let in whatever count is stored.
        const bool isSameRun = std::floor(window.start / 1000) == std::floor(event->startTime() / 1000);
        if (!isSameRun || event->getEntriesLeft(locationId) > 0)
            return true;
    }
    return !isScheduled;
}

void TimedLocationModel::decreaseEntriesLeftIfNeeded(const std::string& locationId)
{
    for (const auto& event : _timedLocations) {
        if (event->isRunning() && event->hasLocationId(locationId)) {
            // Only the first running event with the location pays for the entry. At 0 the count
            // stays 0, because setEntriesLeft raises -1 to 0.
            event->setEntriesLeft(locationId, event->getEntriesLeft(locationId) - 1);
            Debug::log("Entries left for " + locationId + " : " + std::to_string(event->getEntriesLeft(locationId)));
            return;
        }
    }
}

void TimedLocationModel::clear()
{
    // The member is emptied before any event is disposed of, so code that runs during disposal
    // finds no events in the schedule.
    for (const auto& event : std::exchange(_timedLocations, {}))
        event->dispose();
}

void TimedLocationModel::onDispose()
{
    // The events go before the base class is torn down, since their callbacks hold a pointer to
    // this model.
    clear();
    Actor::onDispose();
}

} // namespace tarrowind
