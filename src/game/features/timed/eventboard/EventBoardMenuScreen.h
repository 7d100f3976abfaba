#pragma once

#include "game/model/timed/TimedLocationVO.h"
#include "game/shell/menu/MenuContent.h"

namespace tarrowind {

template <class Item>
class List;

/// Lists the events that run and those to come, each with its countdown.
class EventBoardMenuScreen : public MenuContent {
public:
    EventBoardMenuScreen();

    /// A running event's row was tapped.
    Signal<TimedLocationVO&> activeItemTriggered;
    Signal<> newsTriggered;

    /// Shows them by their end and by their start, the earliest first.
    void setData(TimedLocations running, TimedLocations upcoming);

    void close() { goToMainMenu(); }

protected:
    void onInitialize() override;

private:
    using EventList = List<std::shared_ptr<TimedLocationVO>>;

    static constexpr Size SIZE{790, 575};
    static constexpr double DIVIDER_X = 461;

    static void sortBy(TimedLocations& events, double (TimedLocationVO::*time)() const);

    /// Under its heading, between those edges.
    std::shared_ptr<EventList> addList(std::string_view headingId, double left, double right);

    std::shared_ptr<EventList> _activeEventsList;
    std::shared_ptr<EventList> _upcomingEventsList;
};

} // namespace tarrowind
