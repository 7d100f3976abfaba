#pragma once

#include "engine/context/Mediator.h"
#include "game/features/timed/eventboard/EventBoardMenuScreen.h"

namespace tarrowind {

class TimedLocationModel;

/// Keeps the event board in step with the schedule, and leads from a tapped event to its place on the map.
class EventBoardMenuScreenMediator : public Mediator<EventBoardMenuScreen> {
protected:
    void initialize() override;

private:
    void fill();
    void refreshSoon();

    Inject<TimedLocationModel> _timedLocationModel{*this};
};

} // namespace tarrowind
