/*
 * Holds the state of one timed event: its window, its entries for each location and the signals
 * that tell of its progress. It keeps no time itself; the model sets the state and moves the
 * window on. The map of entries also serves as the list of locations that belong to the event.
 */
#include "game/model/timed/TimedLocationVO.h"

#include "game/core/Debug.h"
#include "game/model/content/Localization.h"
#include "proto/Locations.h"
#include "proto/TimedLocations.h"

#include <algorithm>

namespace tarrowind {

namespace {

std::string repeatTypeText(proto::LocationRepeatType repeatType)
{
    using enum proto::LocationRepeatType;
    switch (repeatType) {
    case RepeatTypeOneTime: return Localization::getText("locationOneTime");
    case RepeatTypeDaily: return Localization::getText("locationDaily");
    case RepeatTypeWeekly: return Localization::getText("locationWeekly");
    case RepeatTypeMonthly: return Localization::getText("locationMonthly");
    }
    // Reached only by a value outside the four, which gives an empty text.
    return {};
}

} // namespace

TimedLocationVO::TimedLocationVO(ContentPtr<proto::TimedLocationTO> timedLocationTO, Locations locationTOs,
                                 rules::TimedWindow window)
    : _timedLocationTO(std::move(timedLocationTO)), _locationTOs(std::move(locationTOs)), _window(window),
      _locationTypeStr(repeatTypeText(_timedLocationTO->repeatType))
{
    // Also makes hasLocationId work, since that looks the id up among the entries.
    resetEntries();
}

const proto::Text& TimedLocationVO::id() const
{
    return _timedLocationTO->id;
}

const proto::Text& TimedLocationVO::locationNameStr() const
{
    return _timedLocationTO->locationName;
}

bool TimedLocationVO::isDailyLocation() const
{
    return _timedLocationTO->repeatType == proto::LocationRepeatType::RepeatTypeDaily;
}

int TimedLocationVO::x() const
{
    return _locationTOs.empty() ? 0 : _locationTOs.front()->x;
}

int TimedLocationVO::y() const
{
    return _locationTOs.empty() ? 0 : _locationTOs.front()->y;
}

int TimedLocationVO::getEntriesLeft(std::string_view locationId) const
{
    if (const auto entries = _entriesLeft.find(locationId); entries != _entriesLeft.end())
        return entries->second;
    Debug::logError("Tried to query non-existing location " + std::string(locationId) + " for timed location " + id());
    return 0;
}

void TimedLocationVO::setEntriesLeft(const std::string& locationId, int count)
{
    // An id that is not there yet is added, and from then on hasLocationId accepts it.
    _entriesLeft[locationId] = std::max(count, 0);
}

void TimedLocationVO::setState(State state)
{
    _state = state;
    // Listeners are dropped at every change of state, so whoever follows the event must add them
    // again afterwards.
    removeListeners();
}

void TimedLocationVO::moveToNextWindow()
{
    _window = rules::nextWindow(_window, _timedLocationTO->repeatType);
    // Entries belong to one window, so what was left of the last one is not carried over.
    resetEntries();
}

void TimedLocationVO::resetEntries()
{
    for (const auto& location : _locationTOs)
        setEntriesLeft(location->id, _timedLocationTO->entryLimit.value_or(0));
}

void TimedLocationVO::removeListeners()
{
    eventStartCountdownSignal.removeAll();
    eventStartSignal.removeAll();
    eventCountdownSignal.removeAll();
    eventEndSignal.removeAll();
}

void TimedLocationVO::onDispose()
{
    removeListeners();
}

} // namespace tarrowind
